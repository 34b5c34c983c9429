#pragma once
// The German check protocol of the DIN 18800 / ÖNORM B 4300 member design:
// a long protocol (every check with formula, values and verdict) and a short
// one (tables), each for a load case and for a load-case or superposition
// group. The protocol only reads the member's design result; it is built as
// one RTF document and handed to a receiver (a rich edit control behind
// IQRtfSink), which shows it in place of what it showed before.
//
// Places: the design result keeps the governing sample of a check as its
// index in the member's results (kNoSample when there is none); the
// protocol looks x up there and writes no place when the sample is missing.
//
// Verdicts: a ratio of at most 1.0 is fulfilled (green, " < 1.0 "), above
// it exceeded (red, " > 1.0 "), in the head, the long and the short
// protocol alike. A check the design did not make is said to be not made;
// it is never shown as fulfilled.

#include "design/common/ProtocolBlocks.h"
#include "design/common/RtfSink.h"
#include "design/din18800/IQDin18800MR1.h"
#include "platform/core/String.h"

class IQMember;
class IQMemberR1;
class IQSPMemberR1;
class IQDin18800MProp;
class IQMaterial;

class CDin18800Protocol
{
public:
    virtual ~CDin18800Protocol() = default;

    // --- entry operations -------------------------------------------------
    void WriteLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* memberResults,
                               const IQDin18800MR1* result, const IQDin18800MProp* input, IQRtfSink& richEdit);
    void WriteGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* memberResults,
                            const IQDin18800MR1* result, const IQDin18800MProp* input, IQRtfSink& richEdit);
    void WriteShortLoadCaseProtocol(const CString& name, IQMember* member, const IQDin18800MR1* result,
                                    const IQDin18800MProp* input, const IQMemberR1* memberResults,
                                    IQRtfSink& richEdit);
    void WriteShortGroupProtocol(const CString& name, IQMember* member, const IQDin18800MR1* result,
                                 const IQDin18800MProp* input, const IQSPMemberR1* memberResults,
                                 IQRtfSink& richEdit);

    // The same documents as strings (what the entry operations stream).
    CString BuildLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* memberResults,
                                  const IQDin18800MR1* result, const IQDin18800MProp* input);
    CString BuildGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* memberResults,
                               const IQDin18800MR1* result, const IQDin18800MProp* input);
    CString BuildShortLoadCaseProtocol(const CString& name, IQMember* member, const IQDin18800MR1* result,
                                       const IQDin18800MProp* input, const IQMemberR1* memberResults);
    CString BuildShortGroupProtocol(const CString& name, IQMember* member, const IQDin18800MR1* result,
                                    const IQDin18800MProp* input, const IQSPMemberR1* memberResults);

    void WriteShortLoadCaseSections(const CString& name, CString& text, const IQDin18800MR1* result,
                                    IQMember* member, const IQMemberR1* memberResults,
                                    const IQDin18800MProp* input);
    void WriteShortGroupSections(const CString& name, CString& text, const IQDin18800MR1* result,
                                 IQMember* member, const IQSPMemberR1* memberResults,
                                 const IQDin18800MProp* input);

    // --- text conventions ---------------------------------------------------
    static void AppendUnitCm(CString& text, int power);
    static void AppendUnitKNPerCm2(CString& text);
    // "am Stabanfang ", "am Stabende ", "in Stabmitte " or "am Ort x m", and
    // the paragraph end.
    static void WritePlace(CString& text, IQMember* member, double x);
    // "Anfang", "Ende", "Mitte" or x; no paragraph end.
    static void WriteShortPlace(CString& text, IQMember* member, double x);
    static double Round3(const double& x);

    // --- status message -----------------------------------------------------
    // Writes the message that replaces the protocol (refused design, member
    // not active, not designed, unloaded member) and returns false; true when
    // the protocol goes on.
    bool WriteStatusMessage(CString& text, const IQDin18800MR1* result);

    // --- material and section -----------------------------------------------
    void WriteMaterialData(CString& text, const IQMaterial* material, const IQDin18800MProp* input,
                           const IQDin18800MR1* result);
    void WriteSectionData(CString& text, IQMember* member);
    void WriteShortMaterialAndSection(CString& text, const IQDin18800MR1* result, IQMember* member,
                                      const IQDin18800MProp* input);
    void WriteShortSectionData(CString& text, IQMember* member);
    void WriteShortBucklingLengths(CString& text, IQMember* member, const IQDin18800MProp* input,
                                   const IQDin18800MR1* result);

    // --- member head and summary ----------------------------------------------
    void WriteMemberHead(const CString& name, CString& text, const IQDin18800MR1* result, IQMember* member);
    void WriteGroupMemberHead(const CString& name, CString& text, const IQDin18800MR1* result, IQMember* member);
    void WriteCheckCode(CString& text, const IQDin18800MR1* result);
    void WriteSlendernessNote(CString& text, const IQDin18800MR1* result, IQMember* member);
    void WriteGoverningCombinations(CString& text, const IQDin18800MR1* result, const IQDin18800MProp* input,
                                    const IQSPMemberR1* memberResults, int memberIndex);
    void WriteCombination(CString& text, const IQSPMemberR1* memberResults, int memberIndex, int extreme,
                          int sample);

    // --- serviceability ---------------------------------------------------------
    void WriteServiceabilityCheck(CString& text, const IQDin18800MR1* result, const IQDin18800MProp* input,
                                  IQMember* member);
    void WriteServiceabilityData(CString& text, const IQDin18800MR1* result, const IQDin18800MProp* input,
                                 IQMember* member);
    void WriteDeflectionCheck(CString& text, const IQDin18800MR1* result, const IQDin18800MProp* input,
                              IQMember* member);
    void WriteShortServiceability(CString& text, const IQDin18800MR1* result, IQMember* member,
                                  const IQDin18800MProp* input);

    // --- buckling -----------------------------------------------------------------
    void WriteBucklingSection(CString& text, const IQDin18800MR1* result, const IQDin18800MProp* input,
                              IQMember* member);
    void WriteGeneralBucklingData(CString& text, const IQDin18800MR1* result, const IQDin18800MProp* input,
                                  IQMember* member);
    void WriteFlexuralBucklingCheck(CString& text, const IQDin18800MR1* result, const IQDin18800MProp* input,
                                    IQMember* member);
    void WriteLateralTorsionalBuckling(CString& text, const IQDin18800MR1* result, const IQDin18800MProp* input,
                                       IQMember* member);
    void WriteShortBucklingTable(CString& text, const IQDin18800MR1* result, IQMember* member);
    void WriteShortGroupBucklingTable(CString& text, const IQDin18800MR1* result, IQMember* member);

    // --- plate slenderness ----------------------------------------------------------
    void WritePlateSlendernessChecks(CString& text, const IQDin18800MR1* result, const IQMemberR1* memberResults,
                                     IQMember* member);
    void WriteGroupPlateSlendernessChecks(CString& text, const IQDin18800MR1* result,
                                          const IQSPMemberR1* memberResults, IQMember* member);
    void WritePlateSlendernessTable(CString& text, const IQDin18800MR1* result, const IQMemberR1* memberResults,
                                    IQMember* member);
    void WriteGroupPlateSlendernessTable(CString& text, const IQDin18800MR1* result,
                                         const IQSPMemberR1* memberResults, IQMember* member);

    // --- stresses --------------------------------------------------------------------
    void WriteStressChecks(CString& text, const IQDin18800MR1* result, IQMember* member,
                           const IQMemberR1* memberResults, const IQDin18800MProp* input);
    void WriteGroupStressChecks(CString& text, const IQDin18800MR1* result, IQMember* member,
                                const IQSPMemberR1* memberResults, const IQDin18800MProp* input);
    void WriteShortStressTable(CString& text, const IQDin18800MR1* result, IQMember* member,
                               const IQMemberR1* memberResults, const IQDin18800MProp* input);
    void WriteShortGroupStressTable(CString& text, const IQDin18800MR1* result, IQMember* member,
                                    const IQSPMemberR1* memberResults, const IQDin18800MProp* input);

private:
    enum class Standard
    {
        None,
        Din,
        Oenorm
    };
    static Standard StandardOf(IQMember* member);
    static int KindOf(IQMember* member);

    void WriteTitle(CString& text, const char* title);
    void WriteLongBody(const CString& name, CString& text, IQMember* member, const CProtocolPlaces& places,
                       const IQDin18800MR1* result, const IQDin18800MProp* input);
    void WriteHead(const CString& name, CString& text, const IQDin18800MR1* result, IQMember* member);
    void WriteShortSections(const CString& name, CString& text, const IQDin18800MR1* result, IQMember* member,
                            const CProtocolPlaces& places, const IQDin18800MProp* input);

    void WritePlates(CString& text, const IQDin18800MR1* result, const CProtocolPlaces& places,
                     IQMember* member);
    void WritePlateTable(CString& text, const IQDin18800MR1* result, const CProtocolPlaces& places,
                         IQMember* member);
    void WriteStresses(CString& text, const IQDin18800MR1* result, IQMember* member,
                       const CProtocolPlaces& places, const IQDin18800MProp* input);
    void WriteShortStresses(CString& text, const IQDin18800MR1* result, IQMember* member,
                            const CProtocolPlaces& places, const IQDin18800MProp* input);
    void WriteShortBuckling(CString& text, const IQDin18800MR1* result, IQMember* member, bool group);
};
