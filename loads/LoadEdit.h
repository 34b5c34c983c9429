#pragma once
// The model side of putting loads and masses into one load case with the
// mouse: what a left press, a box, a left click and a right press do to the
// loads of a mode and to the selection, given the pick box or the box in
// structure coordinates. The view owns the mouse, the rubber band and the
// windows; it hands the dialogs, messages and questions in through
// SLoadEditUi and takes one undo step when an outcome asks for it.
//
// A mode works on one family of loads:
//   - loads at a point of a member (concentrated member loads, both
//     reference systems together; lacks of fit; concentrated member masses),
//   - loads on a node (node loads, node masses), placed at connection
//     points, where coincident nodes joined by linkages may need the user to
//     choose the node,
//   - distributed member loads of one kind (local, global, projected),
//   - whole-member loads (temperature, distributed masses) that work on the
//     selection of members,
//   - support settlements, which follow the selection of their supports.
// Values and distances are compared exactly throughout.

#include "model/dRect.h"
#include "platform/core/String.h"

#include <functional>
#include <vector>

class CLoadCase;
class CMember;
class CSystem;
class IQMember;
class IQNode;

// What an edit did, for the caller to finish it.
struct SLoadEditOutcome
{
    bool checkpoint = false; // take one undo step (the model may be unchanged)
    bool selection = false;  // only selection flags changed: update the views
};

// ---- geometry -----------------------------------------------------------------

CdPoint NodePoint(const IQNode& node);
// The point at `dist` from the member's start node towards its end node.
CdPoint MemberPointAt(const IQMember& member, double dist);
// Distance from the start node of the foot of the perpendicular from `p`,
// the foot taken to the nearer end node when it leaves the rectangle the
// end nodes span (the start node on a tie).
double FootDistance(const IQMember& member, const CdPoint& p);
// The distance snapped to the nearest division point of the member (ties
// round up), kept within 0 … the member length; 0 on a member of length 0.
double SnapToParts(const IQMember& member, double d);
// FootDistance, snapped when `snap` is on.
double ClickDistance(const IQMember& member, const CdPoint& p, bool snap);
// Both end nodes inside the box (bounds inclusive), or, with `crossing`,
// the member crosses an edge of the box.
bool IsMemberUnderBox(const IQMember& member, const CdRect& box, bool crossing);
// The member with the highest index under the box (crossing), -1 when none.
int LastMemberUnderBox(const CSystem& system, const CdRect& box);

// ---- the mode's values ----------------------------------------------------------

enum class EPointKind
{
    conMemberLoad, // concentrated member loads, local and global lists together
    lackOfFit,
    conMemberMass
};
enum class ENodeKind
{
    nodeLoad,
    nodeMass
};
enum class ETrapezKind
{
    local,
    global,
    projected
};

// The values a new load of each mode gets, changed by the confirmed dialogs.
struct SLoadEditDefaults
{
    double conML[3] = {0.0, 10.0, 0.0}; // Fx kN, Fz kN, My kNm
    int conMLDirection = 0;             // 0 local, 1 global
    double conNL[3] = {0.0, 10.0, 0.0};
    // Per distributed kind (local, global, projected): p1, p2 kN/m, m1, m2
    // kNm/m, Alpha rad, a, b, c m.
    double trapez[3][8];
    double tempT = 20.0, tempDTh = 0.0;
    double lack[3] = {0.0, 0.0, 1.0}; // d_x, d_z m, d_phi rad
    double settle[3] = {0.0, 0.05, 0.0};
    double nodeMass = 1.0, memberMass = 1.0, conMass = 1.0;
    SLoadEditDefaults();
    double* Point(EPointKind kind);
};

// ---- dialogs and messages ----------------------------------------------------------------

// What a load dialog shows and returns. Which fields a dialog uses is its
// own; values go in the order of the dialog's fields.
struct SLoadDialogData
{
    double v[8] = {};
    bool has[8] = {true, true, true, true,
                   true, true, true, true}; // field holds a value (several objects agree)
    bool enable[3] = {true, true, true};    // settlement components that may be set
    int kind = -1;                          // reference system button: 1 local, 0 global, -1 none
    bool kindChosen = false;                // several loads: a reference button was clicked
    double dist = 0.0;                      // distance from the member's start node
    bool endOfMember = false;               // "End of member" ticked: the distance is the member length
    CString name;                           // the load's name
    CString objectName;                     // member or support the load is on
    double length = 0.0;                    // member length
    CString names;                          // several objects: their names, each followed by a blank
    double x = 0.0, z = 0.0;                // coordinates of the node
    std::vector<int> nodes;                 // nodes offered, in the point's order
    int chosenNode = -1;                    // node index chosen among `nodes`
};

struct SLoadEditUi
{
    // Opens dialog `id` with the data; true when confirmed, the data then
    // holding what was typed.
    std::function<bool(UINT id, SLoadDialogData& data)> dialog;
    // Shows string `text`; with caption string `caption` and the error icon
    // when caption is not 0, else with the OK button alone.
    std::function<void(UINT text, UINT caption)> message;
    // Asks string `text` with Yes and No; true for Yes.
    std::function<bool(UINT text)> ask;
    // Node names on while the user chooses a node (true), back as they
    // were (false).
    std::function<void(bool on)> nodeNames;
    std::function<void()> updateViews;
};

// String and dialog ids.
namespace LoadEditIds
{
constexpr UINT kAlreadyOnMember = 2627, kTooShortLocal = 2628, kDistAlreadyOnMember = 2629;
constexpr UINT kLoadExists = 2630, kTooShortOther = 2631, kHingeQuestion = 2626;
constexpr UINT kConLoadThere = 2762, kInputError = 2763, kConMassThere = 2764;
constexpr UINT kNoCommonDof = 2754, kSettlementImpossible = 2755;
constexpr UINT dlgConML = 197, dlgConMLMulti = 198, dlgConNL = 258, dlgConNLMulti = 259;
constexpr UINT dlgConMass = 524, dlgConMassMulti = 523;
constexpr UINT dlgTrapez[3] = {260, 261, 262}, dlgTrapezMulti[3] = {263, 264, 265};
constexpr UINT dlgNodeMass = 515, dlgNodeMassMulti = 516, dlgMemberMass = 518, dlgMemberMassMulti = 519;
constexpr UINT dlgTemp = 191, dlgTempMulti = 192, dlgLack = 193, dlgLackMulti = 194;
constexpr UINT dlgSettle = 195, dlgSettleMulti = 196;
} // namespace LoadEditIds

// ---- one load-case editor ---------------------------------------------------------------------

class CLoadEditor
{
public:
    CLoadEditor(CSystem& system, CLoadCase& loadCase, SLoadEditDefaults& defaults, const SLoadEditUi& ui)
        : m_system(system), m_lc(loadCase), m_def(defaults), m_ui(ui)
    {
    }

    // Loads at a point of a member (concentrated member loads and masses,
    // lacks of fit).
    SLoadEditOutcome PointPress(EPointKind kind, const CdRect& pick, bool modifier);
    SLoadEditOutcome PointBox(EPointKind kind, const CdRect& box);
    SLoadEditOutcome PointClick(EPointKind kind, const CdRect& pick, const CdPoint& click, bool modifier,
                                bool snap);
    SLoadEditOutcome PointRight(EPointKind kind, const CdRect& pick, const CdPoint& click);

    // Loads and masses on nodes.
    SLoadEditOutcome NodePress(ENodeKind kind, const CdRect& pick, bool modifier);
    SLoadEditOutcome NodeBox(ENodeKind kind, const CdRect& box);
    SLoadEditOutcome NodeClick(ENodeKind kind, const CdRect& pick, bool modifier);
    SLoadEditOutcome NodeRight(ENodeKind kind, const CdRect& pick);

    // Distributed member loads of one kind; `crossing` for a box drawn from
    // right to left.
    SLoadEditOutcome TrapezPress(ETrapezKind kind, const CdRect& pick, bool modifier);
    SLoadEditOutcome TrapezBox(ETrapezKind kind, const CdRect& box, bool crossing);
    SLoadEditOutcome TrapezClick(ETrapezKind kind, const CdRect& pick, bool modifier);
    SLoadEditOutcome TrapezRight(ETrapezKind kind, const CdRect& pick, const CdPoint& click);
    // True when a load of the kind other than `except` on the member covers
    // a stretch that meets from … to (touching counts).
    bool TrapezOverlaps(ETrapezKind kind, int member, double from, double to, int except) const;

    // Distributed masses on members.
    SLoadEditOutcome MemberMassPress(const CdRect& pick, bool modifier);
    SLoadEditOutcome MemberMassBox(const CdRect& box, bool crossing);
    SLoadEditOutcome MemberMassClick(const CdRect& pick);
    SLoadEditOutcome MemberMassRight(const CdRect& pick);

    // Temperature loads on members.
    SLoadEditOutcome TempPress(const CdRect& pick, bool modifier);
    SLoadEditOutcome TempBox(const CdRect& box, bool crossing);
    SLoadEditOutcome TempClick(const CdRect& pick);
    SLoadEditOutcome TempRight(const CdRect& pick);

    // Settlements of supports.
    SLoadEditOutcome SettlePress(const CdRect& pick, bool modifier);
    SLoadEditOutcome SettleBox(const CdRect& box);
    SLoadEditOutcome SettleClick(const CdRect& pick, bool modifier);
    SLoadEditOutcome SettleRight(const CdRect& pick);

private:
    struct SList;
    std::vector<SList> PointLists(EPointKind kind);
    bool AnySelectedPoint(std::vector<SList>& lists);
    bool DeselectPoints(std::vector<SList>& lists);
    void AddPoint(EPointKind kind, CMember* member, double dist, const double* v, int direction,
                  const CString& name);
    SLoadEditOutcome PointSingle(EPointKind kind, int list, int index);
    SLoadEditOutcome PointMulti(EPointKind kind);
    SLoadEditOutcome PointNew(EPointKind kind, int member, double dist);
    bool PointDuplicate(EPointKind kind, int member, double dist, int exceptList, int exceptIndex);

    int NodeLoadCount(ENodeKind kind) const;
    int NodeLoadNode(ENodeKind kind, int i) const;
    bool& NodeLoadSelected(ENodeKind kind, int i);
    void RemoveNodeLoad(ENodeKind kind, int i);
    int AddNodeLoad(ENodeKind kind, int node, const double* v, const CString& name);
    bool DeselectNodeFamily(ENodeKind kind);
    bool TakesByItself(ENodeKind kind, int point, const double* v) const;
    bool AskNodes(ENodeKind kind, const std::vector<int>& points, double* values, bool select, bool added,
                  bool updateBetween);
    bool AskNode(ENodeKind kind, int point, SLoadDialogData& data);
    SLoadEditOutcome NodeOnSelected(ENodeKind kind);
    SLoadEditOutcome NodeOnPoint(ENodeKind kind, int node);
    SLoadEditOutcome NodeSingle(ENodeKind kind, int load);
    SLoadEditOutcome NodeMulti(ENodeKind kind);

    bool DeselectTrapezAndMembers(ETrapezKind kind);
    bool DeselectMembers();
    bool DeselectSupports();
    void SyncSettlements();
    int SettlementOf(int support) const;
    SLoadEditOutcome SettleOne(int support, bool fromRight);
    SLoadEditOutcome SettleSelected(bool fromRight);
    SLoadEditOutcome SettleMultiDialog(const bool enable[3], SLoadDialogData& data);

    bool Dialog(UINT id, SLoadDialogData& data) const { return m_ui.dialog && m_ui.dialog(id, data); }
    void Message(UINT text, UINT caption = 0) const
    {
        if (m_ui.message)
            m_ui.message(text, caption);
    }

    CSystem& m_system;
    CLoadCase& m_lc;
    SLoadEditDefaults& m_def;
    const SLoadEditUi& m_ui;
};
