#pragma once
// The German check protocol of the reinforced-concrete member design
// (ÖNORM B 4700) on second-order results: a long protocol (material and
// section data, reinforcement value and eccentricities, every sample with
// its longitudinal and shear design, the check about z, the legend) and a
// short one (tables), each for a load case and for a load-case or
// superposition group. It only reads the member, its design input and the
// design results; the document is handed to a receiver (a rich edit control
// behind IQRtfSink), which shows it in place of what it showed before.
//
// The texts both orders share (status texts, member title, material and
// section data, tables, legend, short cells and notes) are the fragments of
// OENB4200Protocol.h; this class adds what only the second order writes and
// the order of the blocks.
//
// A group keeps a top-governing result T and a bottom-governing result B
// per member. The protocol shows a block once where both rest on the same
// forces and twice ("Oben"/"Unten", "oben"/"unten") where they differ. A
// group goes on only when both results let it; the text is that of the
// worse of the two. B's own lines (eccentricities, shear combination,
// combination about z) are written where B has them, also where T has none.
//
// The governing combinations of a group are written with the shared
// combination writer (line budget 280 characters), asked at the governing
// sample's own index.

#include "design/common/RtfSink.h"
#include "design/oenb4700/OENB4200Protocol.h"

class IQMemberR2;
class IQSPMemberR2;

class COENB4200UtilityR2
{
public:
    COENB4200UtilityR2() = default;
    virtual ~COENB4200UtilityR2() = default;

    // --- the four entries ---------------------------------------------------------
    void WriteLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR2* forces,
                               IQOENB4200MR2* result, const IQOENB4200MProp* input, IQRtfSink& richEdit);
    void WriteGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR2* forces, IQOENB4200MR2* top,
                            IQOENB4200MR2* bottom, const IQOENB4200MProp* input, IQRtfSink& richEdit);
    void WriteShortLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR2* forces,
                                    IQOENB4200MR2* result, const IQOENB4200MProp* input, IQRtfSink& richEdit);
    void WriteShortGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR2* forces,
                                 IQOENB4200MR2* top, IQOENB4200MR2* bottom, const IQOENB4200MProp* input,
                                 IQRtfSink& richEdit);

    // The same documents as strings (what the entries stream).
    CString BuildLoadCaseProtocol(const CString& name, IQMember* member, IQOENB4200MR2* result,
                                  const IQOENB4200MProp* input);
    CString BuildGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR2* forces,
                               IQOENB4200MR2* top, IQOENB4200MR2* bottom, const IQOENB4200MProp* input);
    CString BuildShortLoadCaseProtocol(const CString& name, IQMember* member, IQOENB4200MR2* result,
                                       const IQOENB4200MProp* input);
    CString BuildShortGroupProtocol(const CString& name, IQMember* member, IQOENB4200MR2* top,
                                    IQOENB4200MR2* bottom, const IQOENB4200MProp* input);

    // --- status ---------------------------------------------------------------------
    // True for the statuses after which a protocol goes on (designed, or
    // designed with failures the tables show).
    static bool StatusGoesOn(int status);
    // The worse of two statuses: the first that stops a protocol (T before
    // B), else the higher of the two.
    static int WorseStatus(int top, int bottom);
    // A tab stop at 284 and the text of a status that stops the protocol;
    // true when the protocol goes on. A missing result counts as not
    // designed.
    bool WriteStatusMessage(CString& text, const IQOENB4200MR2* result);
    // A tab stop at 284, then the text of the worse status of T and B. True
    // when both go on.
    bool CheckGroupStatus(CString& text, const IQOENB4200MR2* top, const IQOENB4200MR2* bottom);

    // --- data blocks -------------------------------------------------------------------
    // "Allgemeine Knickdaten" about z: length, buckling length, factor,
    // slenderness and the warning above 140; the tab stops alone when no
    // buckling design was needed.
    void WriteBucklingData(CString& text, const IQOENB4200MProp* input, IQMember* member, IQOENB4200MR2* result);
    // The reinforcement value ω tot,z and the eccentricities e 0,z, e 2,z,
    // e a,z and e tot,z; the tab stops alone when no buckling design was
    // needed.
    void WriteImperfections(CString& text, IQOENB4200MR2* result);
    void WriteShortMaterialData(CString& text, IQMember* member, const IQOENB4200MProp* input,
                                const IQOENB4200MR2* result);
    void WriteShortBucklingData(CString& text, const IQOENB4200MProp* input, IQOENB4200MR2* result,
                                IQMember* member);

    // --- forces ------------------------------------------------------------------------
    // Location and M y, N, Q of sample `index` (long load-case protocol).
    void WriteSampleForces(CString& text, const IQOENB4200MR2* result, int index);
    // M y, N, Q of sample `index` (long group protocol).
    void WriteGroupSampleForces(CString& text, const IQOENB4200MR2* result, int index);
    // M y, N, Q of the buckling design.
    void WriteBuckleForces(CString& text, const IQOENB4200Buckle& buckle);

    // --- long design tables ----------------------------------------------------------------
    void WriteLongitudinalReinforcement(CString& text, const IQOENB4200MR2* result, IQMember* member, int index);
    void WriteShearReinforcement(CString& text, const IQOENB4200MR2* result, IQMember* member, int index);
    // "Allgemeine Querschnittsbemessung": forces, longitudinal and shear
    // block of every sample.
    void WriteDesignTable(CString& text, const IQOENB4200MR2* result, IQMember* member);
    // The check about z of a load case: heading, slenderness warning, design
    // forces and the longitudinal block of the buckling design.
    void WriteZCheck(CString& text, IQOENB4200MR2* result, IQMember* member, const IQOENB4200MProp* input);
    void WriteZCheckReinforcement(CString& text, const IQOENB4200Buckle& buckle, IQMember* member);

    // --- group ---------------------------------------------------------------------------
    void WriteGroupDesignTable(CString& text, const IQOENB4200MR2* top, const IQOENB4200MR2* bottom,
                               IQMember* member);
    // The combinations that govern the longitudinal and shear reinforcement
    // of T and B and the checks about z; `input` is not read.
    void WriteGoverningCombinations(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom,
                                    const IQOENB4200MProp* input, const IQSPMemberR2* forces, int memberIndex);
    // One combination: extreme `extreme` asked at envelope sample `sample`.
    void WriteCombination(CString& text, const IQSPMemberR2* forces, int memberIndex, int extreme, int sample);
    void WriteGroupZCheck(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom, IQMember* member,
                          const IQOENB4200MProp* input);

    // --- short tables ----------------------------------------------------------------------
    void WriteShortTable(CString& text, const IQOENB4200MR2* result, IQMember* member);
    void WriteShortTableHead(CString& text, IQMember* member);
    void WriteShortTableRows(CString& text, const IQOENB4200MR2* result, IQMember* member);
    void WriteShortTableRow(CString& text, const IQOENB4200MR2* result, IQMember* member, int index);
    void WriteShortGroupTable(CString& text, const IQOENB4200MR2* top, const IQOENB4200MR2* bottom,
                              IQMember* member);
    void WriteShortGroupTableHead(CString& text, IQMember* member);
    void WriteShortGroupTableRows(CString& text, const IQOENB4200MR2* top, const IQOENB4200MR2* bottom,
                                  IQMember* member);
    void WriteShortGroupTableRow(CString& text, const IQOENB4200MR2* result, IQMember* member, int index);
    // The short checks about z of a load case and of a group (only with a
    // buckling factor about z above 0).
    void WriteShortZCheck(CString& text, IQOENB4200MR2* result, IQMember* member, const IQOENB4200MProp* input);
    void WriteShortGroupZCheck(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom, IQMember* member,
                               const IQOENB4200MProp* input);
    void WriteShortGroupZCheckBody(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom, IQMember* member,
                                   const IQOENB4200MProp* input);

    // The note flags of the short tables (all false at construction).
    const oenb4200protocol::SOenNoteFlags& GetNoteFlags() const { return m_flags; }

private:
    void WriteOpening(CString& text);
    void WriteTheoryNote(CString& text, bool courierAfterTheory, bool shortForm);
    void WriteDesignHeading(CString& text);
    void WriteGroupImperfections(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom);
    void WriteShortZCheckRow(CString& text, const IQOENB4200Buckle& buckle, IQMember* member);

    oenb4200protocol::SOenNoteFlags m_flags;
};
