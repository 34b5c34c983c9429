#pragma once
// What the concrete check protocols (ÖNORM B 4700) of both orders write
// alike: the RTF fragments by the names the protocol layout uses, the status
// texts, the member line, material, edge-distance and section data, the
// longitudinal and shear tables of a sample or buckling design, the legend,
// the short tables' heads, rows and notes and the short row of the check
// about z. The first-order and the second-order writer derive from this
// class, so each of these texts exists once.
//
// The four note flags carry the remarks of the short rows (minimum
// reinforcement, minimum shear reinforcement, compression reinforcement) to
// the notes below a table and to the entry that decides on blank lines; the
// fourth hides the location of the second row of a group pair. All four
// start false.
//
// Every writer appends to the text it is given and never reads or changes
// what is there. Names from the model go through RtfAppendText (escaped),
// numbers through the C locale. Two doubles of the design results count as
// equal, and an area as zero, when they differ from each other (from 0) by
// less than 2^-23.

#include "design/common/ProtocolBlocks.h"
#include "design/common/RtfText.h"
#include "design/oenb4700/IQOENB4200Results.h"
#include "platform/core/String.h"

#include <initializer_list>

class IQMember;
class IQOENB4200MProp;

namespace oenrtf
{
// Character formats: font, size in half points and weight.
inline constexpr const char* RtfArial7B = "\\f0 \\fs14\\b ";
inline constexpr const char* RtfArial9 = RtfArialSmall;
inline constexpr const char* RtfArial9B = RtfArialSmallBold;
inline constexpr const char* RtfArial10 = "\\f0 \\fs20\\b0 ";
inline constexpr const char* RtfArial10B = RtfArialBold;
inline constexpr const char* RtfCourier10 = RtfCourier;
inline constexpr const char* RtfCourier10B = RtfCourierBold;
inline constexpr const char* RtfSymbol10 = RtfSymbol;
inline constexpr const char* RtfSymbol10B = RtfSymbolBold;
// Colours: black, red (failures), dark blue (remarks); fonts alone.
inline constexpr const char* RtfCf0 = RtfBlack;
inline constexpr const char* RtfCf1 = RtfRed;
inline constexpr const char* RtfCf3 = RtfBlue;
inline constexpr const char* RtfF1 = RtfFontSymbol;
inline constexpr const char* RtfF3 = RtfFontCourier;
inline constexpr const char* RtfUl = RtfUnderline;
inline constexpr const char* RtfUlOff = RtfUnderlineOff;

// 2^-23: the tolerance of the tests on forces, areas and factors.
inline constexpr double kOenProtocolTol = 1.1920928955078125e-7;
} // namespace oenrtf

class COENB4200ProtocolShared
{
public:
    virtual ~COENB4200ProtocolShared() = default;

    // The document head of the concrete protocols (red 180, green 110).
    static CString Head();

    // --- units ---------------------------------------------------------------------
    static void AppendUnitCm2(CString& text);
    static void AppendUnitKNcm2(CString& text);
    static void AppendUnitM2(CString& text);
    static void AppendUnitM4(CString& text);

    // --- status --------------------------------------------------------------------
    // A status message: RtfPar, dark blue, Arial 9, tab, `message`, bold off,
    // black, RtfPar.
    static void WriteStatusText(CString& text, const char* message);
    // "Stab ist nicht aktiv!" in dark blue, the colour set before the
    // paragraph end and no closing RtfPar.
    static void WriteInactiveText(CString& text);
    // The text of a status that no table lists (a result never designed, a
    // code no run writes), so that a stopped protocol never ends without
    // saying why.
    static void WriteUnknownStatusText(CString& text, int status, bool notDesigned);

    // --- member line, material and section data ----------------------------------------
    // The member line of the long protocols (Arial 9 bold) and of the short
    // ones (Arial 10 bold, with "ÖNORM B4700" for a material of that
    // standard): member, profile, load case or group, length, in three
    // portions with a paragraph end before a portion that makes the line's
    // own text longer than 300 (the last 400) characters.
    static void WriteMemberHeader(const CString& name, CString& text, IQMember* member);
    static void WriteShortMemberHeader(const CString& name, CString& text, IQMember* member);
    // "Materialdaten" of the long protocols; ends without a paragraph end.
    static void WriteMaterialData(CString& text, IQMember* member, const IQOENB4200MProp* input);
    // The two material lines of the short protocols (concrete, steel).
    static void WriteShortMaterialLines(CString& text, IQMember* member, const IQOENB4200MProp* input);
    // "Randabstände" (bottom r u, then top r o) of the member's design input.
    static void WriteEdgeDistances(CString& text, IQMember* member);
    static void WriteShortEdgeDistances(CString& text, IQMember* member);
    // "Querschnittsdaten": A and I y of the start cross-section and the
    // centroid distance of the design.
    static void WriteSectionData(CString& text, IQMember* member, double centroidDist);
    static void WriteShortSectionData(CString& text, IQMember* member, double centroidDist);
    // λ = factor · length / sqrt(I / A) of the start cross-section about z.
    static double SlendernessZ(IQMember* member, double bucklingFactor);

    // --- tables of one design (sample or buckling) --------------------------------------
    // "Längsbewehrung": required areas, strains and limits by the bending
    // state; the heading alone for a section kind other than 2, 6 and 8.
    static void WriteLongitudinalTable(CString& text, const IQOENB4200Sample& design, int kind);
    static void WriteLongitudinalTable(CString& text, const IQOENB4200Buckle& design, int kind);
    // "Schubbewehrung": the too-small message or the five values.
    static void WriteShearTable(CString& text, const IQOENB4200Sample& design, int kind);
    static void WriteShearTable(CString& text, const IQOENB4200Buckle& design, int kind);
    // "Legende" of z, a v, s max and a S,Bü.
    static void WriteLegend(CString& text);

    // --- short tables ------------------------------------------------------------------
    // "Allgemeine Querschnittsbemessung" and the column heads at `stops`.
    static void WriteShortTableHeadAt(CString& text, IQMember* member, std::initializer_list<int> stops);
    // One designed row at `stops`; `vMarker` is the lead of the too-small
    // shear marker of a two-face section ("    V" or "   V"). Sets the note
    // flags of its remarks; leaves the location cell empty when
    // m_bHideLocation is set.
    void WriteShortRowAt(CString& text, const IQOENB4200Sample& sample, int kind, std::initializer_list<int> stops,
                         const char* vMarker);
    // The red text of bending state 1 or 5 ("Kein Gleichgewicht gefunden!",
    // "Maximalbewehrung überschritten!") in red, then black again.
    static void WriteFailureText(CString& text, int stateMN);
    // Black, Courier; M, N and Q each after a tab ("%10.2f"), one more tab.
    static void WriteForceCells(CString& text, const IQOENB4200Sample& sample);
    // RtfPar, a tab stop at 284 and the notes whose flags are set.
    void WriteNotes(CString& text) const;
    // The notes alone (each after RtfPar), in the order compression,
    // minimum longitudinal, minimum shear.
    void WriteNoteLines(CString& text) const;
    void ClearNoteFlags();

    // --- short check about z -----------------------------------------------------------
    // Column heads (M, N, Q, the reinforcement of the left and right face or
    // the single one).
    static void WriteShortZCheckHead(CString& text, IQMember* member);
    // One row: the failure texts of bending states 1 and 5 after 0.00, N and
    // Q, or the designed values.
    void WriteShortZCheckRow(CString& text, const IQOENB4200Buckle& design, IQMember* member);
    // The cells of a designed row: 0.00 (the moment of the check about z),
    // N, Q and the reinforcement; sets the note flags of its remarks.
    void WriteShortZCheckRowValues(CString& text, const IQOENB4200Buckle& design, IQMember* member);

    bool m_bNoteShearMin = false;
    bool m_bNoteLongMin = false;
    bool m_bNoteCompression = false;
    bool m_bHideLocation = false;
};

// The kind of a member's start cross-section (0 without one).
int OenSectionKind(IQMember* member);
// True for the kinds the concrete design writes tables for: 2 (T), 6
// (solid circle), 8 (solid rectangle).
bool OenKindDesigned(int kind);
