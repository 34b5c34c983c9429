#pragma once
// The German check protocol of the ÖNORM B 4100-2 timber member design: a
// long protocol (every check with its data, formula and verdict) and a short
// one (tables), each for a load case and for a load-case or superposition
// group. It only reads the member's design result, the design input and the
// member; it is built as one RTF document (head with red 180 and green 110)
// and handed to a receiver (a rich edit control behind IQRtfSink), which
// shows it in place of what it showed before.
//
// The governing check, the material data, the general serviceability data
// and the stability checks are COENB4100Utility's blocks; this class writes
// the stress, net-section, slenderness and serviceability checks, the short
// tables, the superposition rules and the frame around them.
//
// Every block appends to the text it is given and never reads or changes
// what is there. Names from the model go through RtfAppendText (escaped),
// numbers through the C locale.
//
// Verdicts: a utilisation of at most 1.0 is kept (green), above it or no
// number it is exceeded (red); the comparison uses the unrounded value, so
// 1.0004 shows as a red 1.000. A check that did not run (no stability check
// for a compressed member, a sample the result does not hold) is never shown
// as kept.
//
// Places: the result keeps the governing sample of a check along the member
// as its index in the member's results (kNoSample when there is none); the
// protocol looks x up there and writes no place when the sample is missing.

#include "design/common/ProtocolBlocks.h"
#include "design/common/RtfSink.h"
#include "design/oenb4100/IQOENB4100MR1.h"
#include "platform/core/String.h"

class IQMember;
class IQMemberR1;
class IQSPMemberR1;
class IQOENB4100MProp;

class COENB4100Protocol
{
public:
    virtual ~COENB4100Protocol() = default;

    // --- the four writers ------------------------------------------------------
    void WriteLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* forces,
                               const IQOENB4100MR1* result, const IQOENB4100MProp* input, IQRtfSink& richEdit);
    void WriteGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* forces,
                            const IQOENB4100MR1* result, const IQOENB4100MProp* input, IQRtfSink& richEdit);
    void WriteShortLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* forces,
                                    const IQOENB4100MR1* result, const IQOENB4100MProp* input,
                                    IQRtfSink& richEdit);
    void WriteShortGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* forces,
                                 const IQOENB4100MR1* result, const IQOENB4100MProp* input, IQRtfSink& richEdit);

    // The same documents as strings (what the writers stream).
    CString BuildLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* forces,
                                  const IQOENB4100MR1* result, const IQOENB4100MProp* input);
    CString BuildGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* forces,
                               const IQOENB4100MR1* result, const IQOENB4100MProp* input);
    CString BuildShortLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* forces,
                                       const IQOENB4100MR1* result, const IQOENB4100MProp* input);
    CString BuildShortGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* forces,
                                    const IQOENB4100MR1* result, const IQOENB4100MProp* input);

    // --- conventions -------------------------------------------------------------
    // The utility's utilisation writers: the coloured utilisation after a
    // tab (short tables) and with its comparison with 1.0 (long checks):
    // "  >  1.0" when exceeded, "  ≤  1.0" (Symbol font) when kept.
    void WriteUtilisation(CString& text, double utilisation);
    void WriteUtilisationCheck(CString& text, double utilisation);
    // " am Stabanfang ", " am Stabende ", " in Stabmitte " or " am Ort x m".
    void LocationText(CString& text, IQMember* member, double x);
    // The location cell of a short row: "Anfang", "Ende", "Mitte" or x.
    void WriteLocationCell(CString& text, IQMember* member, double x);
    // The message of a status other than 0 (navy, bold); true when the
    // protocol goes on (status 0).
    bool WriteStatusMessage(CString& text, const IQOENB4100MR1* result);

    // --- head, material, section -----------------------------------------------
    void WriteHeadLine(const CString& name, CString& text, IQMember* member);
    void WriteSectionData(CString& text, IQMember* member);
    void WriteShortSectionData(CString& text, IQMember* member);

    // --- stresses -----------------------------------------------------------------
    // The blocks along the member; `hasX` false when the governing sample is
    // unknown (no place is written then).
    void WriteShearCheck(CString& text, IQMember* member, const IQOENB4100MR1* result, double x, bool hasX = true);
    void WriteNormalStressCheck(CString& text, IQMember* member, const IQOENB4100MR1* result, double x,
                                bool hasX = true);
    void WriteNetSectionCheck(CString& text, IQMember* member, const IQOENB4100MR1* result,
                              const IQOENB4100MProp* input);
    void WriteShortShearRow(CString& text, IQMember* member, const IQOENB4100MR1* result, double x,
                            bool hasX = true);
    void WriteShortStressRow(CString& text, IQMember* member, const IQOENB4100MR1* result, double x,
                             bool hasX = true);
    void WriteShortNetSectionRows(CString& text, IQMember* member, const IQOENB4100MR1* result);
    // True when the design input weakens the section and a net-section
    // utilisation is present.
    static bool NetSectionApplies(const IQOENB4100MR1* result, const IQOENB4100MProp* input);
    // True when the member end (not the start) governs the net section.
    static bool NetSectionAtEnd(const IQOENB4100MR1* result);

    // --- stability ----------------------------------------------------------------
    void WriteSlendernessCheck(CString& text, IQMember* member, const IQOENB4100MProp* input,
                               const IQOENB4100MR1* result);
    void WriteShortStabilityRow(CString& text, const IQOENB4100MR1* result);
    void WriteShortSlendernessRow(CString& text, const IQOENB4100MR1* result);

    // --- serviceability -------------------------------------------------------------
    void WriteSlsSection(CString& text, const IQOENB4100MR1* result, const IQOENB4100MProp* input,
                         IQMember* member);
    void WriteSlsCheck(CString& text, const IQOENB4100MR1* result, const IQOENB4100MProp* input, IQMember* member);
    void WriteShortSlsCheck(CString& text, const IQOENB4100MR1* result, IQMember* member,
                            const IQOENB4100MProp* input);
    void WriteShortSlsHeader(CString& text, IQMember* member, const IQOENB4100MR1* result,
                             const IQOENB4100MProp* input);
    void WriteShortSlsValues(CString& text, const IQOENB4100MR1* result, IQMember* member);

    // --- superposition rules of a group -------------------------------------------------
    void WriteSuperpositionRules(CString& text, const IQOENB4100MR1* result, const IQOENB4100MProp* input,
                                 const IQSPMemberR1* forces, int memberIndex);
    // One combination (shared writer, line budget 220 characters).
    void WriteCombination(CString& text, const IQSPMemberR1* forces, int memberIndex, int extreme, int sample);

private:
    void WriteLongBody(const CString& name, CString& text, IQMember* member, const CProtocolPlaces& places,
                       const IQOENB4100MR1* result, const IQOENB4100MProp* input);
    void WriteShortBody(const CString& name, CString& text, IQMember* member, const CProtocolPlaces& places,
                        const IQOENB4100MR1* result, const IQOENB4100MProp* input);
    CString Build(const CString& name, IQMember* member, const CProtocolPlaces& places,
                  const IQOENB4100MR1* result, const IQOENB4100MProp* input, bool shortForm);
};
