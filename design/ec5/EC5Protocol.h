#pragma once
// The German check protocol of the Eurocode 5 (EN 1995-1-1) timber member
// design: a long protocol (every check with formula, values and verdict) and
// a short one (tables), each for a load case and for a load-case or
// superposition group. The protocol reads the member's design result and
// input only; it works out the design strengths and a few serviceability
// figures it prints, the verdicts print the stored utilisations. The
// document is built as one RTF text (head RtfHeadWithColours(180, 110)) and
// handed to a receiver (a rich edit control behind IQRtfSink), which shows
// it in place of what it showed before.
//
// Places: the result names the governing sample of a check by its index in
// the member's results (kNoSample when there is none); the protocol looks x
// up there and writes no place when the sample is missing.
//
// Verdicts: a utilisation of at most 1.0 is kept (green), above it (or no
// number) exceeded (red), in the head, the long and the short protocol alike.
//
// A member without a design to report (not designed, no valid internal
// forces, an unknown status, no result at all) gets the message of its
// status in place of the sections.

#include "design/common/RtfSink.h"
#include "design/ec5/IQEC5MR1.h"
#include "platform/core/String.h"

class IQEC5MProp;
class IQMember;
class IQMemberR1;
class IQSPMemberR1;

class CEC5Protocol
{
public:
    virtual ~CEC5Protocol() = default;

    // --- the four writers -----------------------------------------------------
    void WriteLoadCaseProtocol(const CString& title, IQMember* member, const IQMemberR1* memberResults,
                               const IQEC5MR1* result, const IQEC5MProp* input, IQRtfSink& richEdit);
    void WriteGroupProtocol(const CString& title, IQMember* member, const IQSPMemberR1* memberResults,
                            const IQEC5MR1* result, const IQEC5MProp* input, IQRtfSink& richEdit);
    void WriteShortLoadCaseProtocol(const CString& title, IQMember* member, const IQMemberR1* memberResults,
                                    const IQEC5MR1* result, const IQEC5MProp* input, IQRtfSink& richEdit);
    void WriteShortGroupProtocol(const CString& title, IQMember* member, const IQSPMemberR1* memberResults,
                                 const IQEC5MR1* result, const IQEC5MProp* input, IQRtfSink& richEdit);

    // The same documents as strings (what the writers hand to the receiver).
    CString BuildLoadCaseProtocol(const CString& title, IQMember* member, const IQMemberR1* memberResults,
                                  const IQEC5MR1* result, const IQEC5MProp* input);
    CString BuildGroupProtocol(const CString& title, IQMember* member, const IQSPMemberR1* memberResults,
                               const IQEC5MR1* result, const IQEC5MProp* input);
    CString BuildShortLoadCaseProtocol(const CString& title, IQMember* member, const IQMemberR1* memberResults,
                                       const IQEC5MR1* result, const IQEC5MProp* input);
    CString BuildShortGroupProtocol(const CString& title, IQMember* member, const IQSPMemberR1* memberResults,
                                    const IQEC5MR1* result, const IQEC5MProp* input);

    // --- status and head --------------------------------------------------------
    // Writes the message of a status that leaves nothing to report and
    // returns false; true for a designed member. A null result, member or
    // input counts as a member without valid internal forces.
    bool WriteStatusMessage(CString& text, const IQEC5MR1* result, IQMember* member, const IQEC5MProp* input);
    // The protocol's title (long form only), then the member head: the load
    // case's or group's name, member, profile, length and the governing check.
    void WriteMemberHead(CString& text, const CString& title, IQMember* member, const IQEC5MR1* result,
                         bool longForm);
    // The governing check's code and the largest utilisation in its colour.
    void WriteGoverningCheck(CString& text, const IQEC5MR1* result);

    // --- data blocks ------------------------------------------------------------
    void WriteMaterialData(CString& text, IQMember* member, const IQEC5MProp* input);
    void WriteShortData(CString& text, IQMember* member, const IQEC5MProp* input);
    // `net`: the result holds a net-section utilisation.
    void WriteSectionData(CString& text, IQMember* member, const IQEC5MProp* input, const IQEC5MR1* result,
                          bool net);
    void WriteShortSectionData(CString& text, IQMember* member);
    void WriteStabilityData(CString& text, IQMember* member, const IQEC5MProp* input, const IQEC5MR1* result);
    // "Bemessungsschnittgrößen:" and M_y, M_z, Q, N.
    void WriteDesignForces(CString& text, double my, double mz, double q, double n);

    // --- checks -------------------------------------------------------------------
    // The normal-stress block of one record (kinds 0 tension, 1 compression,
    // 2 tension and bending, 3 compression and bending, 4 bending); `net`
    // for the net section. It sets no tab stops and ends with the verdict.
    void WriteNormalStressCheck(CString& text, IQMember* member, const SEC5NormalRecord& record, bool net);
    // The shear block of one record; ends with the verdict.
    void WriteShearCheck(CString& text, IQMember* member, const SEC5ShearRecord& record, bool net,
                         const IQEC5MProp* input);
    void WriteBucklingCheck(CString& text, IQMember* member, const IQEC5MProp* input, const IQEC5MR1* result);
    void WriteLTBCheck(CString& text, IQMember* member, const IQEC5MProp* input, const IQEC5MR1* result);
    // The net section at the governing member end.
    void WriteNetSectionCheck(CString& text, IQMember* member, const IQEC5MR1* result, const IQEC5MProp* input);
    void WriteSLSData(CString& text, const IQEC5MProp* input, IQMember* member);
    void WriteSLSCheck(CString& text, const IQEC5MR1* result, const IQEC5MProp* input, IQMember* member);
    // One line "w_{index},zul = L/n = …  w_{index},vorh = L/n = …".
    void WriteDesignDeflections(CString& text, const char* index, const IQEC5MProp* input, IQMember* member,
                                double w, double limit);

    // --- short tables ---------------------------------------------------------------
    // `x`: the place of the record's sample, null when it has none.
    void WriteShearRow(CString& text, IQMember* member, const IQEC5MR1* result, const double* x);
    void WriteNormalStressRow(CString& text, IQMember* member, const IQEC5MR1* result, const double* x);
    void WriteShortNetSectionTable(CString& text, IQMember* member, const IQEC5MR1* result);
    void WriteStabilityRows(CString& text, const IQEC5MR1* result);
    void WriteShortSLSCheck(CString& text, const IQEC5MR1* result, IQMember* member, const IQEC5MProp* input);
    void WriteSLSTableHead(CString& text);
    void WriteSLSTableRow(CString& text, const char* index, double limit, double w, IQMember* member,
                          const IQEC5MProp* input);

    // --- combination rules of the group protocol --------------------------------------
    void WriteCombinationRules(CString& text, const IQEC5MR1* result, IQMember* member,
                               const IQSPMemberR1* memberResults, const IQEC5MProp* input);
    // The load cases behind extreme `extreme` at the envelope sample
    // `sample` (the record's own; kNoSample writes none).
    void WriteCombinationRule(CString& text, const IQSPMemberR1* memberResults, int memberIndex, int extreme,
                              int sample);

    // --- small texts --------------------------------------------------------------------
    // " am Stabanfang ", " am Stabende ", " in Stabmitte " or " am Ort x m".
    static void FormatPlace(CString& text, IQMember* member, double x);
    // The place cell of a short row: "Anfang", "Ende", "Mitte" or x.
    static void FormatPositionLabel(CString& text, IQMember* member, double x);
    // A table cell with the utilisation in the colour of its verdict.
    static void WriteUtilisation(CString& text, double u);
    // The verdict that ends a check line.
    static void WriteUtilisationCompare(CString& text, double u);

private:
    // One document: the long or short body for a load case (its member
    // results `caseResults`) or a group (its envelope `groupResults`).
    CString BuildDocument(const CString& title, IQMember* member, const IQEC5MR1* result, const IQEC5MProp* input,
                          bool longForm, bool group, const IQMemberR1* caseResults,
                          const IQSPMemberR1* groupResults);
    void WriteLongBody(CString& text, IQMember* member, const IQEC5MR1* result, const IQEC5MProp* input, bool group,
                       const IQMemberR1* caseResults, const IQSPMemberR1* groupResults);
    void WriteShortBody(CString& text, IQMember* member, const IQEC5MR1* result, const IQEC5MProp* input,
                        const IQMemberR1* caseResults, const IQSPMemberR1* groupResults);
};
