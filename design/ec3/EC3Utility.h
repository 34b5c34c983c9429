#pragma once
// Eurocode 3 helpers without state: the completion of a member's design
// input before a design, and the check protocols.
//
// Completion fills what the input's switches ask for: buckling data,
// serviceability data, load point and gamma-M from the member's general
// design data; imperfection factors from the section (Tables 6.2, 6.5);
// gamma-M by the standard; psi, C1–C3, Mcr and Cmy/CmLT from the moment
// diagram per load situation (0, 2, 3, 5) when the moment coefficients are
// generated automatically. Cmz follows the input's transverse moment shape
// under the same switch: a value typed by hand (which clears the switch) is
// kept, for load cases and groups alike.

#include "design/common/RtfSink.h"
#include "platform/core/String.h"

#include <functional>

class CEC3MProp;
class IQEC3MProp;
class IQSystem;
class IQLoadCaseR1;
class IQSPGroupR1;
class IQMember;
class IQMemberR1;
class IQCrossSection;
class IQEC3MR1;
class IQSPMemberR1;

// What MomentCoefficients derives from one moment diagram.
struct SEC3MomentCoefficients
{
    double mcr = 0.0;
    double c1 = 1.0;
    double c2 = 1.0;
    double c3 = 1.0;
    double cmy = 0.6;
};

class CEC3Utility
{
public:
    // ---- completion of the input -------------------------------------------

    // Completes member `member`'s input from a load case's results; an
    // inactive member keeps its input.
    static void UpdateMPropFromLoadCase(CEC3MProp& input, IQSystem& system, const IQLoadCaseR1& results,
                                        int member);
    // The same from a group's envelope: each situation from the combination
    // behind its own extreme.
    static void UpdateMPropFromGroup(CEC3MProp& input, IQSystem& system, const IQSPGroupR1& results,
                                     int member);

    // Ratio of the end moments, the smaller over the larger (signed), rounded
    // to three decimals; 0 without end moments.
    static double EndMomentRatio(const IQMemberR1& results);
    // Mcr, C1, C2, C3 and Cmy of a moment diagram. The results should hold
    // samples at the quarter points (the completion's do: x = i L / 12).
    static SEC3MomentCoefficients MomentCoefficients(const IQMember& member, const IQMemberR1& results,
                                                     const IQEC3MProp& input);
    // C1 and C3 of a linear diagram with end-moment ratio psi; c the sign
    // for monosymmetric sections (0 for doubly symmetric kinds).
    static void EndMomentC1C3(double psi, double c, double& c1, double& c3);
    // C1, C2, C3 of a span load: codes 1, 2 distributed, 5 concentrated at
    // both third points, others a concentrated load at mid-span.
    static void SpanLoadC1C2C3(int code, double& c1, double& c2, double& c3);
    // Elastic critical moment of lateral-torsional buckling [kNm].
    static double CriticalMomentMcr(const IQMember& member, const IQEC3MProp& input, double c1, double c2,
                                    double c3);
    // Cm of EN 1993-1-1 Table B.3 for a given shape (end moment M_h, ratio
    // psi, span moment M_s, kind of span load), rounded as the table gives.
    static double MomentShapeCm(double mh, double psi, double ms, bool distributed, bool concentrated);
    // Imperfection factors by section kind; -1000 for an unknown kind.
    static double CurveAlphaY(const IQCrossSection& cs, bool hotFinished, bool rolled);
    static double CurveAlphaZ(const IQCrossSection& cs, bool hotFinished, bool rolled);
    static double CurveAlphaLT(const IQCrossSection& cs, bool rolled);

    // ---- check protocols -----------------------------------------------------
    // (EC3Protocol.cpp, EC3ProtocolData.cpp, EC3ProtocolChecks.cpp)
    // The German check protocol of a member as one RTF document: long (every
    // check with formula, values and verdict) and short (tables), for a load
    // case and for a load-case or superposition group. The protocol reads the
    // design result only; a status that leaves nothing to report (not active,
    // not designed, refused input) writes its message instead of the sections.
    // Verdicts: a utilisation of at most 1.0 is kept (green), above it
    // exceeded (red), in the head, the long and the short protocol alike;
    // samples skipped as class 4 leave the member not fully checked (red).
    void WriteLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* memberResults,
                               const IQEC3MR1* result, const IQEC3MProp* input, IQRtfSink& richEdit);
    void WriteGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* memberResults,
                            const IQEC3MR1* result, const IQEC3MProp* input, IQRtfSink& richEdit);
    void WriteShortLoadCaseProtocol(const CString& name, IQMember* member, const IQEC3MR1* result,
                                    const IQEC3MProp* input, const IQMemberR1* memberResults, IQRtfSink& richEdit);
    void WriteShortGroupProtocol(const CString& name, IQMember* member, const IQEC3MR1* result,
                                 const IQEC3MProp* input, const IQSPMemberR1* memberResults, IQRtfSink& richEdit);
    // The same documents as strings (what the writers hand to the sink).
    CString BuildLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* memberResults,
                                  const IQEC3MR1* result, const IQEC3MProp* input);
    CString BuildGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* memberResults,
                               const IQEC3MR1* result, const IQEC3MProp* input);
    CString BuildShortLoadCaseProtocol(const CString& name, IQMember* member, const IQEC3MR1* result,
                                       const IQEC3MProp* input, const IQMemberR1* memberResults);
    CString BuildShortGroupProtocol(const CString& name, IQMember* member, const IQEC3MR1* result,
                                    const IQEC3MProp* input, const IQSPMemberR1* memberResults);

    // Writes the message of a status that leaves nothing to report (a null
    // result counts as not designed) and returns false; true for a designed
    // member.
    bool WriteStatusMessage(CString& text, const IQEC3MR1* result);
    void WriteMemberHead(const CString& name, CString& text, const IQEC3MR1* result, IQMember* member);
    void WriteGroupMemberHead(const CString& name, CString& text, const IQEC3MR1* result, IQMember* member);
    // The red note of a section rotated by 90 or 270 degrees.
    void WriteRotationNote(CString& text, IQMember* member);
    void WriteShortLoadCaseBody(const CString& name, CString& text, const IQEC3MR1* result, IQMember* member,
                                const IQEC3MProp* input);
    void WriteShortGroupBody(const CString& name, CString& text, const IQEC3MR1* result, IQMember* member,
                             const IQEC3MProp* input);
    // The load cases behind the governing forces of every check made, and of
    // the serviceability check.
    void WriteGoverningCombinations(CString& text, const IQEC3MR1* result, IQMember* member,
                                    const IQSPMemberR1* memberResults);
    // One line of terms "factor*group/load case" of extreme `extreme` at the
    // envelope sample `sample` (the record's own; kNoSample writes none).
    void WriteCombinationRule(CString& text, const IQSPMemberR1* memberResults, int memberIndex, int extreme,
                              int sample);

    // Data blocks.
    void WriteMaterialData(CString& text, IQMember* member, const IQEC3MR1* result, const IQEC3MProp* input);
    void WriteSectionData(CString& text, IQMember* member);
    void WriteShortMaterialData(CString& text, const IQEC3MR1* result, IQMember* member, const IQEC3MProp* input);
    void WriteShortSectionData(CString& text, IQMember* member);
    // "Bemessungsschnittgrößen:" with M_y, M_z, Q and N; `onlyN` writes "-"
    // for the first three.
    void WriteDesignForces(CString& text, double my, double mz, double q, double n, bool onlyN);
    void WriteSlsData(CString& text, const IQEC3MProp* input, IQMember* member);
    void WriteShortSlsHeader(CString& text);
    void WriteShortSlsLine(CString& text, const CString& index, double allowed, double net, IQMember* member,
                           const IQEC3MProp* input);
    void WriteShortServiceabilityCheck(CString& text, const IQEC3MR1* result, IQMember* member,
                                       const IQEC3MProp* input);
    // Header of the short result table (tab stops and column names).
    void WriteShortTableHeader(CString& text);
    // The rows of the 6.2 checks (with the header before the first row);
    // true when a header was written.
    bool WriteShortResultTable(CString& text, const IQEC3MR1* result, IQMember* member);
    // The rows of flexural and lateral-torsional buckling; `header` says
    // whether the table's header is already written.
    void WriteShortStabilityRows(CString& text, const IQEC3MR1* result, IQMember* member, bool header);

    // Check sections.
    void WriteClassification(CString& text, const IQEC3MR1* result, IQMember* member);
    void WriteShortClassification(CString& text, const IQEC3MR1* result, IQMember* member);
    void WriteCrossSectionChecks(CString& text, const IQEC3MR1* result, IQMember* member, const IQEC3MProp* input);
    void WriteStabilityChecks(CString& text, const IQEC3MR1* result, IQMember* member, const IQEC3MProp* input);
    void WriteServiceabilityCheck(CString& text, const IQEC3MR1* result, const IQEC3MProp* input,
                                  IQMember* member);
    // The allowed deflection and the net deflection, each as "L/n = w m"
    // with L the reference length; no ratio for a deflection of about 0.
    void WriteDeflectionLines(CString& text, const CString& prefix, const IQEC3MProp* input, IQMember* member,
                              double net, double allowed);

    // Texts.
    // "Anfang", "Mitte", "Ende" or x as "%.2f".
    static CString FormatPositionLabel(double x, IQMember* member);
    // Courier and "am Stabanfang", "am Stabende", "in Stabmitte" or
    // "am Ort x m".
    static CString FormatPlace(double x, IQMember* member);
    // "Querschnittsklasse k"; empty for 0.
    static CString FormatSectionClass(int sectionClass);
    // The verdict that ends a check line (bold 9 pt Arial).
    static void AppendUtilisation(CString& text, double utilisation);
    // The colour of a utilisation by its verdict.
    static void AppendUtilisationColour(CString& text, double utilisation);
    static void AppendSectionUnit(CString& text, int power);
    static void AppendStressUnit(CString& text);

private:
    void WriteLongSections(CString& text, const IQEC3MR1* result, IQMember* member, const IQEC3MProp* input);
    void WriteShortChecks(CString& text, const IQEC3MR1* result, IQMember* member, const IQEC3MProp* input);
    void WriteShortRow(CString& text, const CString& label, const CString& place, int sectionClass, double my,
                       double mz, double q, double n, bool onlyN, double utilisation);
    static void AppendDeflectionRatio(CString& text, double referenceLength, double deflection,
                                      const char* equals);
    // Samples the design left out as class 4, with x, M_y, M_z, V_z and N.
    static bool HasSkippedSamples(const IQEC3MR1* result);
    static void ForEachSkippedSample(const IQEC3MR1* result,
                                     const std::function<void(double, double, double, double, double)>& visit);
};
