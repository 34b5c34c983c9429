#pragma once
// The German check protocols of the reinforced-concrete design (ÖNORM B 4700):
// long and short, each for a load case and for a load-case or superposition
// group. COENB4200Utility writes them from first-order results; the
// second-order protocols (COENB4200UtilityR2) are a class of their own that
// writes the same texts with the fragments below wherever the two orders
// agree, so that no text is written twice.
//
// A protocol is one RTF document (head with red 180 and green 110) built as a
// string and handed to a receiver (a rich edit control behind IQRtfSink),
// which shows it in place of what it showed before. Every block appends to
// the text it is given and never reads or changes what is there; names from
// the model go through RtfAppendText (escaped), numbers through the C locale.
//
// Tolerance: areas, forces and factors count as zero, equal or greater by
// 2^-23 (kOenTolerance), as the design itself compares them.
//
// Group results: a group keeps two results per member, T governing the top
// and B governing the bottom reinforcement. The group protocols report the
// worse status of the two (a failure of either stops the protocol with its
// text) and write B's own lines where B's design differs from T's.

#include "design/common/ProtocolBlocks.h"
#include "design/common/RtfSink.h"
#include "design/common/RtfText.h"
#include "design/oenb4700/IQOENB4200Results.h"
#include "platform/core/String.h"

#include <initializer_list>

class IQMember;
class IQMemberR1;
class IQSPMemberR1;
class IQOENB4200MProp;

namespace oenb4200protocol
{
// --- conventions ---------------------------------------------------------------

inline constexpr double kOenTolerance = 1.1920928955078125e-07;  // 2^-23
// Slenderness limit; exactly 140 is admissible.
inline constexpr double kSlendernessLimit = 140.0;
// Line budget of a combination (characters of the RTF text).
inline constexpr int kCombinationBudget = 280;

// The character formats of the concrete protocols.
inline constexpr const char* kTable = RtfCourier;             // Courier New 10 pt
inline constexpr const char* kTableBold = RtfCourierBold;     // Courier New 10 pt bold
inline constexpr const char* kSection = RtfArialBold;         // Arial 10 pt bold
inline constexpr const char kText[] = "\\f0 \\fs20\\b0 ";     // Arial 10 pt
inline constexpr const char* kHeading = RtfArialSmallBold;    // Arial 9 pt bold
inline constexpr const char* kSmallText = RtfArialSmall;      // Arial 9 pt
inline constexpr const char kLabel[] = "\\f0 \\fs14\\b ";      // Arial 7 pt bold
inline constexpr const char* kSymbol = RtfSymbol;             // Symbol 10 pt
inline constexpr const char* kSymbolBold = RtfSymbolBold;     // Symbol 10 pt bold

// The document head of every concrete protocol.
CString Head();
// RtfEnd appended and the document handed to the receiver.
void Transfer(CString& text, IQRtfSink& richEdit);

// "\sub ", index, "\nosupersub ".
void AppendSub(CString& text, const char* index);
// Unit texts with a superscript power.
void AppendCm2(CString& text);
void AppendCm3(CString& text);
void AppendCm4(CString& text);
void AppendKNPerCm2(CString& text);
void AppendM2(CString& text);
void AppendM3(CString& text);
void AppendM4(CString& text);

// Slenderness β·L / sqrt(I / A) of the member's start cross-section about
// y (aboutZ false) or z; 0 when the section lacks A or I.
double Slenderness(IQMember* member, double factor, bool aboutZ);
// Kind of the member's start cross-section (-1 without one); 2 T, 6 solid
// circle, 8 solid rectangle are designable.
int SectionKind(IQMember* member);
bool IsTwoLayerKind(int kind);  // 2 or 8
bool IsDesignableKind(int kind);  // 2, 8 or 6

// --- status ----------------------------------------------------------------------

// A status message: "\par ", dark blue, small text, "\tab ", message, "\b0 ",
// black, "\par ".
void WriteStatusLine(CString& text, const char* message);
// "Stab ist nicht aktiv!" in its own form (colour before the paragraph mark,
// no closing paragraph).
void WriteInactiveLine(CString& text);
// The message of a result that holds no design (never designed, or a
// status no list knows): without it the protocol would end empty.
inline constexpr char kNotDesignedMessage[] = "Für den Stab liegt keine Bemessung vor. ";

// --- member title -----------------------------------------------------------------

// The member title in three chunks, each after a "\par " when the text grown
// since the title began plus the chunk would exceed 300 (chunks 1, 2) or 400
// (chunk 3) characters. shortForm: section font and the standard's name.
void WriteTitle(CString& text, const CString& name, IQMember* member, bool shortForm);

// --- values of one table (a sample point or a buckling design) -------------------

struct SOenTableValues
{
    int stateMN = 0;
    int stateQ = 0;
    double x = 0.0;
    double m = 0.0, n = 0.0, q = 0.0;
    double vRdc = 0.0;
    double asTop = 0.0, asBottom = 0.0;
    double minAsTop = 0.0, maxAsTop = 0.0, minAsBottom = 0.0, maxAsBottom = 0.0;
    double epsSTop = 0.0, epsSBottom = 0.0, epsCTop = 0.0, epsCBottom = 0.0;
    double asShear = 0.0;
    double leverArm = 0.0;
    double beta = 0.0;
    double av = 0.0;
    double maxSpacing = 0.0;
};
SOenTableValues TableValues(const IQOENB4200Sample& sample);
SOenTableValues TableValues(const IQOENB4200Buckle& buckle);

// --- long tables --------------------------------------------------------------------

// The forces line M_y, N, Q at 284/850/2977/3543/5670/6237 (no paragraph end).
void WriteForcesLine(CString& text, double m, double n, double q);
// Empty line, underlined "Ort x m", forces line of a sample point.
void WriteSampleHeading(CString& text, const SOenTableValues& v);
// "Längsbewehrung" of one sample or buckling design; last line left open.
void WriteLongitudinalTable(CString& text, const SOenTableValues& v, int kind);
// "Schubbewehrung"; last line left open.
void WriteShearTable(CString& text, const SOenTableValues& v, int kind);
// The red note "Nachweis um z-Achse ist maßgebend!" in a paragraph of its own.
void WriteZAxisGovernsNote(CString& text);
// "\tab ", table font, "Schlankheit(en) λ_y/λ_z (und) > 140" (no colour, no
// paragraph marks: the callers frame it).
void AppendSlendernessText(CString& text, bool yExceeds, bool zExceeds);
// The z check's note condition: a layer of Z above the same layer of Y by
// more than the tolerance.
bool ZAxisGoverns(const SOenTableValues& y, const SOenTableValues& z);

// --- long data sections ---------------------------------------------------------------

// "Allgemeine Knickdaten"; an axis whose designed flag is false is left out.
// The warnings above 140 use the slenderness of both factors (pass 0 for an
// axis the protocol does not check).
void WriteGeneralBucklingData(CString& text, IQMember* member, double factorY, double factorZ, bool yDesigned,
                              bool zDesigned);
// "Querschnittsdaten" with the centroid distance of the design.
void WriteCrossSectionData(CString& text, IQMember* member, double centroidDist);
// "Randabstände" from the member's design input.
void WriteEdgeDistances(CString& text, IQMember* member);
// "Materialdaten": concrete and reinforcing steel.
void WriteMaterialData(CString& text, IQMember* member, const IQOENB4200MProp* input);
// ω_tot and the eccentricities; null for an axis without buckling design.
void WriteImperfectionData(CString& text, const IQOENB4200Buckle* y, const IQOENB4200Buckle* z);
// "Legende" of the shear table's symbols.
void WriteLegend(CString& text);
// A new paragraph with the heading `title` of ω_tot and the eccentricities
// ("Bewehrungswert und Imperfektionen ..."), the table font after it.
void WriteImperfectionHeading(CString& text, const char* title);
// "Querschnittsbemessung nach ÖNORM B4700" and the rules of the shear and
// longitudinal reinforcement it follows.
void WriteDesignRules(CString& text);

// --- short protocols ---------------------------------------------------------------------

// The note flags of a short protocol.
struct SOenNoteFlags
{
    bool shearMin = false;
    bool longMin = false;
    bool compression = false;
    bool secondRow = false;
    bool Any() const { return shearMin || longMin || compression; }
    void ClearNotes() { shearMin = longMin = compression = false; }
};

// "Materialdaten" line of concrete and steel, then edge distances and section
// values.
void WriteShortMaterialData(CString& text, IQMember* member, const IQOENB4200MProp* input, double centroidDist);
void WriteShortEdgeDistances(CString& text, IQMember* member);
void WriteShortSectionValues(CString& text, IQMember* member, double centroidDist);
// "Stablänge / Knicklängen"; lengthPattern "%8.2f" (first order) or "%7.2f".
void WriteShortBucklingLengths(CString& text, IQMember* member, double factorY, double factorZ, bool yDesigned,
                               bool zDesigned, const char* lengthPattern);
// Heading and column headings of the short cross-section table; `grid` is
// the header tab-stop list (load case or group).
void WriteShortSectionHeader(CString& text, IQMember* member, std::initializer_list<int> grid);
// The cells of one sample row after its grid: position (unless secondRow),
// M, N, Q, reinforcement, shear, marks. shearMarkIndent is "    V" (load
// case) or "   V" (group rows).
void WriteShortSampleCells(CString& text, const SOenTableValues& v, int kind, SOenNoteFlags& flags,
                           const char* shearMarkIndent);
// A row whose design failed (bending state 1 or 5): the force cells and the
// red text. withPosition false leaves the position out.
void WriteShortFailedRow(CString& text, const SOenTableValues& v, bool withPosition);
// The notes of a short table, each only when its flag is set.
void WriteShortNotes(CString& text, const SOenNoteFlags& flags);
// Column headings of the buckling checks.
void WriteShortBucklingHeaderY(CString& text, IQMember* member);
void WriteShortBucklingHeaderZ(CString& text, IQMember* member);
// Rows of the buckling checks in their ordinary states (grid included).
void WriteShortBucklingRowY(CString& text, const SOenTableValues& y, IQMember* member, SOenNoteFlags& flags,
                            std::initializer_list<int> grid);
void WriteShortBucklingRowZ(CString& text, const SOenTableValues& z, IQMember* member, SOenNoteFlags& flags,
                            std::initializer_list<int> grid);
// A buckling row in state 1 or 5 (moment cell: M, or 0.00 about z).
void WriteShortFailedBucklingCells(CString& text, const SOenTableValues& v, bool aboutZ);
// The M, N, Q cells of a short group row: black, table font, then "\tab "
// and "%10.2f" for each, and one more "\tab ".
void WriteForceCells(CString& text, const SOenTableValues& v);

inline constexpr char kNoBucklingNeeded[] = "Keine Stabilitätsberechnung erforderlich (positive Normalkraft)!";
inline constexpr char kNoEquilibrium[] = "Kein Gleichgewicht gefunden!";
inline constexpr char kMaximumExceeded[] = "Maximalbewehrung überschritten!";
} // namespace oenb4200protocol

// The first-order writer. One object serves one protocol (its note flags
// live as long as it); callers build it on the stack.
class COENB4200Utility
{
public:
    COENB4200Utility() = default;
    virtual ~COENB4200Utility() = default;

    // --- the four entry points ---------------------------------------------------
    void WriteLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* forces,
                               IQOENB4200MR1* result, const IQOENB4200MProp* input, IQRtfSink& richEdit);
    void WriteGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* forces, IQOENB4200MR1* top,
                            IQOENB4200MR1* bottom, const IQOENB4200MProp* input, IQRtfSink& richEdit);
    void WriteShortLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* forces,
                                    IQOENB4200MR1* result, const IQOENB4200MProp* input, IQRtfSink& richEdit);
    void WriteShortGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* forces,
                                 IQOENB4200MR1* top, IQOENB4200MR1* bottom, const IQOENB4200MProp* input,
                                 IQRtfSink& richEdit);

    // The same documents as strings (what the entry points stream).
    CString BuildLoadCaseProtocol(const CString& name, IQMember* member, IQOENB4200MR1* result,
                                  const IQOENB4200MProp* input);
    CString BuildGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* forces,
                               IQOENB4200MR1* top, IQOENB4200MR1* bottom, const IQOENB4200MProp* input);
    CString BuildShortLoadCaseProtocol(const CString& name, IQMember* member, IQOENB4200MR1* result,
                                       const IQOENB4200MProp* input);
    CString BuildShortGroupProtocol(const CString& name, IQMember* member, IQOENB4200MR1* top,
                                    IQOENB4200MR1* bottom, const IQOENB4200MProp* input);

    // --- frame ---------------------------------------------------------------------
    // Status text; true when the protocol goes on (0, 8, 9, 10).
    bool WriteStatusMessage(CString& text, const IQOENB4200MR1* result);
    // A group goes on only when both results let it; the text is that of the
    // worse result (the first that stops).
    bool WriteGroupStatusMessage(CString& text, const IQOENB4200MR1* top, const IQOENB4200MR1* bottom);
    // Worse of two statuses for a group row of the report: the first that
    // stops a protocol, else the higher of the two.
    static int WorseStatus(int top, int bottom);
    static bool StatusGoesOn(int status);
    void WriteMemberTitle(const CString& name, CString& text, IQMember* member);
    void WriteShortMemberTitle(const CString& name, CString& text, IQMember* member);
    void WriteForceCells(CString& text, const IQOENB4200SampleR1* sample);

    // --- long design tables ----------------------------------------------------------
    void WriteSampleDesigns(CString& text, IQOENB4200MR1* result, IQMember* member);
    void WriteSampleHeader(CString& text, IQOENB4200MR1* result, int i);
    void WriteSampleLongitudinalTable(CString& text, IQOENB4200MR1* result, IQMember* member, int i);
    void WriteSampleShearTable(CString& text, IQOENB4200MR1* result, IQMember* member, int i);
    void WriteCompressionMemberDesign(CString& text, IQOENB4200MR1* result, IQMember* member,
                                      const IQOENB4200MProp* input);
    void WriteBucklingForces(CString& text, const IQOENB4200BuckleR1* buckle);
    void WriteBucklingLongitudinalTable(CString& text, const IQOENB4200BuckleR1* buckle, IQMember* member);
    void WriteBucklingShearTable(CString& text, const IQOENB4200BuckleR1* buckle, IQMember* member);
    void WriteZAxisGovernsNote(CString& text);

    // --- long data sections ------------------------------------------------------------
    void WriteGeneralBucklingData(CString& text, const IQOENB4200MProp* input, IQMember* member,
                                  IQOENB4200MR1* result);
    void WriteCrossSectionData(CString& text, IQMember* member, const IQOENB4200MR1* result);
    void WriteEdgeDistances(CString& text, IQMember* member);
    void WriteMaterialData(CString& text, IQMember* member, const IQOENB4200MProp* input);
    void WriteImperfectionData(CString& text, IQOENB4200MR1* result);
    void WriteLegend(CString& text);

    // --- group protocol -------------------------------------------------------------------
    void WriteGroupSampleDesigns(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom, IQMember* member);
    void WriteGroupSampleForces(CString& text, IQOENB4200MR1* result, int i);
    void WriteGroupCompressionMemberDesign(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                           IQMember* member, const IQOENB4200MProp* input);
    void WriteGroupBucklingForces(CString& text, const IQOENB4200BuckleR1* buckle);
    void WriteGoverningCombinations(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                    const IQSPMemberR1* forces, int memberIndex);
    // One combination with the sample's own index (shared writer, budget 280).
    void WriteCombination(CString& text, const IQSPMemberR1* forces, int memberIndex, int extreme, int sample);

    // --- short protocol of a load case ------------------------------------------------------
    void WriteShortMaterialData(CString& text, IQMember* member, const IQOENB4200MProp* input,
                                const IQOENB4200MR1* result);
    void WriteShortBucklingLengths(CString& text, const IQOENB4200MProp* input, IQOENB4200MR1* result,
                                   IQMember* member);
    void WriteShortSectionDesign(CString& text, IQOENB4200MR1* result, IQMember* member);
    void WriteShortSectionRows(CString& text, IQOENB4200MR1* result, IQMember* member);
    void WriteShortSampleRow(CString& text, IQOENB4200MR1* result, IQMember* member, int i);
    void WriteShortBuckling(CString& text, IQOENB4200MR1* result, IQMember* member, const IQOENB4200MProp* input);
    void WriteShortBucklingChecks(CString& text, IQOENB4200MR1* result, IQMember* member,
                                  const IQOENB4200MProp* input);

    // --- short protocol of a group -----------------------------------------------------------
    void WriteShortGroupSectionDesign(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom, IQMember* member);
    void WriteShortGroupSectionRows(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom, IQMember* member);
    void WriteShortGroupSampleRow(CString& text, IQOENB4200MR1* result, IQMember* member, int i);
    void WriteShortGroupBuckling(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom, IQMember* member,
                                 const IQOENB4200MProp* input);
    void WriteShortGroupBucklingChecks(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                       IQMember* member, const IQOENB4200MProp* input);
    void WriteShortGroupBucklingRowY(CString& text, const IQOENB4200BuckleR1* y, IQMember* member,
                                     const IQOENB4200MProp* input);
    void WriteShortGroupBucklingRowZ(CString& text, const IQOENB4200BuckleR1* y, const IQOENB4200BuckleR1* z,
                                     IQMember* member, const IQOENB4200MProp* input);

    const oenb4200protocol::SOenNoteFlags& GetNoteFlags() const { return m_flags; }

private:
    void WriteLoadCaseBody(const CString& name, CString& text, IQMember* member, IQOENB4200MR1* result,
                           const IQOENB4200MProp* input);
    void WriteGroupBody(const CString& name, CString& text, IQMember* member, const IQSPMemberR1* forces,
                        IQOENB4200MR1* top, IQOENB4200MR1* bottom, const IQOENB4200MProp* input);
    void WriteShortLoadCaseBody(const CString& name, CString& text, IQMember* member, IQOENB4200MR1* result,
                                const IQOENB4200MProp* input);
    void WriteShortGroupBody(const CString& name, CString& text, IQMember* member, IQOENB4200MR1* top,
                             IQOENB4200MR1* bottom, const IQOENB4200MProp* input);

    oenb4200protocol::SOenNoteFlags m_flags;
};
