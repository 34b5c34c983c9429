/*
 * Edits the properties of one member (CMember_PropDlg) or of several members at once
 * (CMember_MultiPropDlg), and draws the pictures for their labels and database buttons. Each
 * dialog takes a record through SetRecord, scales its numbers to the units the edits show, and
 * GetRecord scales them back after OK. The exchange is split by m_nPart (0 all, 1 material, 2
 * start section, 3 end section), so a handler can refresh one group without validating the others.
 * While start and end sections are linked, start edits are mirrored onto the end and OK copies
 * start to end. The several-member dialog records for each value whether all members share it; a
 * value they do not share is left out of the exchange.
 */
#include "dialogs/Member_PropDlg.h"

#include "dialogs/CS_Dlg.h"
#include "dialogs/DialogHelp.h"
#include "dialogs/Material_Dlg.h"
#include "model/Geometry.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QtMath>

#include <cmath>

namespace
{
// Colours shared by the drawn labels and button faces; the grey and material colours are lightened
// or darkened per face rather than stored for each shade.
const QColor kInk(0, 0, 0);
const QColor kGreyInk(150, 150, 150);
const QColor kDbFill(120, 150, 190);
const QColor kDbEdge(40, 60, 100);
const QColor kSteel(70, 90, 120);
const QColor kMaterial(205, 120, 60);

// A Greek letter in italics with an optional upright subscript, as a label.
QPixmap DrawSymbol(const QString& letter, const QString& subscript)
{
    // The pixmap is 16 pixels wide for a bare letter and 26 with a subscript, so a subscripted
    // symbol such as alpha with T still fits without clipping.
    QPixmap pm(subscript.isEmpty() ? 16 : 26, 17);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(kInk);
    QFont f(QStringLiteral("serif"));
    f.setPixelSize(15);
    f.setItalic(true);
    p.setFont(f);
    p.drawText(QPointF(1, 12), letter);
    if (!subscript.isEmpty())
    {
        QFont sub(QStringLiteral("serif"));
        sub.setPixelSize(10);
        p.setFont(sub);
        // The subscript starts one pixel after the italic letter's advance and sits four pixels
        // lower than the letter's baseline (16 against 12).
        p.drawText(QPointF(1 + QFontMetricsF(f).horizontalAdvance(letter) + 1, 16), subscript);
    }
    return pm;
}

// An I-section inside a turning arrow, then "[°]": the angle of rotation
// of the section about the member's axis.
QPixmap DrawAngleLabel()
{
    QPixmap pm(48, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel);
    const QPointF c(10, 10);
    // Two flanges 7 wide and 1.6 high, and a web 1.4 wide between them, all centred on (10, 10) so
    // the turning arrow of radius 8.5 surrounds them.
    p.drawRect(QRectF(c.x() - 3.5, c.y() - 5, 7, 1.6));
    p.drawRect(QRectF(c.x() - 3.5, c.y() + 3.4, 7, 1.6));
    p.drawRect(QRectF(c.x() - 0.7, c.y() - 3.4, 1.4, 6.8));
    const double r = 8.5;
    p.setPen(QPen(kInk, 1.1));
    p.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree: the arc starts at 110 degrees and sweeps 220 more,
    // so it ends at 330 where the arrow head goes.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 110 * 16, 220 * 16); // counter-clockwise
    // Arrow head at the arc's end (330 degrees), along the turning direction.
    const double a = qDegreesToRadians(330.0);
    // The tip is the arc's end point, with y negated because the pixmap's y axis points down.
    const QPointF tip(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    // For a counter-clockwise turn the tangent at angle a is (-sin a, cos a); flipping y for the
    // screen gives (-sin a, -cos a).
    const QPointF along(-std::sin(a), -std::cos(a)); // direction of travel, y down
    const QPointF across(-along.y(), along.x());
    const QPointF head = tip + along * 4.0;
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    // A triangle whose apex lies 4 pixels ahead of the tip and whose base is 5.6 pixels wide
    // across the arc.
    p.drawPolygon(QPolygonF({head, tip + across * 2.8, tip - across * 2.8}));
    p.setPen(kInk);
    QFont f(QStringLiteral("sans"));
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QRectF(24, 0, 24, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("[°]"));
    return pm;
}

// The order matters: DrawMemberBitmap casts the position of an id in a four-id face array straight
// to this enum, so position 0 is the normal face, 1 pressed, 2 focused and 3 disabled.
enum class EFace
{
    Normal,
    Pressed,
    Focused,
    Disabled
};

// A database (a stack of records as a cylinder) and beside it what it holds:
// a block of material or an I-section.
QPixmap DrawDatabaseFace(bool material, EFace face)
{
    QPixmap pm(32, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const bool grey = face == EFace::Disabled;
    // The pressed face moves the whole drawing one pixel right and down so the button appears
    // pushed in.
    if (face == EFace::Pressed)
        p.translate(1, 1);
    const QColor fill = grey ? QColor(215, 215, 215) : kDbFill;
    const QColor edge = grey ? kGreyInk : kDbEdge;
    // The cylinder: body, bottom rim, top ellipse, two record bands.
    const QRectF top(2.5, 1.5, 13, 4);
    QPainterPath body;
    body.moveTo(2.5, 3.5);
    body.lineTo(2.5, 13.5);
    // arcTo from 180 sweeping 180 degrees draws the lower half of the bottom ellipse, closing the
    // cylinder's body from left side to right side.
    body.arcTo(QRectF(2.5, 11.5, 13, 4), 180, 180);
    body.lineTo(15.5, 3.5);
    body.closeSubpath();
    p.setPen(QPen(edge, 1.0));
    p.setBrush(fill);
    p.drawPath(body);
    p.setBrush(grey ? QColor(235, 235, 235) : fill.lighter(130));
    p.drawEllipse(top);
    p.setBrush(Qt::NoBrush);
    // The record bands are lower half-ellipses at y 6.5 and 10, placed between the top ellipse and
    // the bottom rim.
    for (double y : {6.5, 10.0})
        p.drawArc(QRectF(2.5, y - 2, 13, 4), 180 * 16, 180 * 16);
    // What the database holds.
    p.setPen(Qt::NoPen);
    if (material)
    {
        p.setBrush(grey ? kGreyInk : kMaterial);
        // The material block is drawn as a box: front face, darker right side and top.
        p.drawPolygon(QPolygonF({{19, 6}, {26, 6}, {29, 3}, {22, 3}}));
        p.setBrush(grey ? kGreyInk.lighter(115) : kMaterial.darker(130));
        p.drawPolygon(QPolygonF({{26, 6}, {29, 3}, {29, 12}, {26, 15}}));
        p.setBrush(grey ? kGreyInk.lighter(108) : kMaterial.darker(110));
        p.drawRect(QRectF(19, 6, 7, 9));
    }
    else
    {
        p.setBrush(grey ? kGreyInk : kSteel);
        p.drawRect(QRectF(19, 3, 10, 2));
        p.drawRect(QRectF(19, 13, 10, 2));
        p.drawRect(QRectF(23.2, 5, 1.6, 8));
    }
    if (face == EFace::Focused)
    {
        // The focus frame is drawn after resetting the transform, so it stays at the pixmap's
        // border even if the face had been shifted, and without antialiasing so the dotted line
        // stays crisp.
        p.resetTransform();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(kInk, 1.0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, 31, 17);
    }
    return pm;
}

// Puts the drawn labels on their statics and the drawn faces on the three
// database buttons, each button sized to its face.
void ShowMemberPictures(CDialog& dlg)
{
    // A label whose control is missing from the dialog is skipped rather than failing.
    for (const auto& [id, bitmap] : {std::pair{IDC_MP_ALPHA_T_LABEL, IDB_MP_ALPHA_T},
                                     std::pair{IDC_MP_GAMMA_LABEL, IDB_MP_GAMMA},
                                     std::pair{IDC_MP_ANGLE_LABEL, IDB_MP_ANGLE}})
        if (auto* label = static_cast<CStatic*>(dlg.GetDlgItem(id)))
            label->SetPixmap(DrawMemberBitmap(bitmap));
    for (const auto& [id, faces] : {std::pair{IDC_MP_MATERIAL_DB, IDB_MP_MATERIAL_DB},
                                    std::pair{IDC_MP_START_DB, IDB_MP_SECTION_DB},
                                    std::pair{IDC_MP_END_DB, IDB_MP_SECTION_DB}})
    {
        // Buttons are reached through their wrapped widget; a missing control or a widget that is
        // not a QPushButton yields null and that button is skipped.
        auto* b = qobject_cast<QPushButton*>(dlg.GetDlgItem(id) ? dlg.GetDlgItem(id)->GetWidget() : nullptr);
        if (!b)
            continue;
        const QPixmap up = DrawMemberBitmap(faces[0]);
        const QPixmap down = DrawMemberBitmap(faces[1]);
        QIcon icon;
        icon.addPixmap(up, QIcon::Normal);
        // The focused face becomes the icon's Active mode and the disabled face its Disabled mode,
        // so Qt picks them by the button's state without further code.
        icon.addPixmap(DrawMemberBitmap(faces[2]), QIcon::Active);
        icon.addPixmap(DrawMemberBitmap(faces[3]), QIcon::Disabled);
        b->setText(QString());
        b->setIcon(icon);
        // The icon is shown at its drawn size, and the button is fixed 8 pixels wider and 6 higher
        // than the face, e.g. 40 by 24 for a 32 by 18 face.
        b->setIconSize(up.size());
        b->setFixedSize(up.size() + QSize(8, 6));
        // Qt icons have no pressed mode, so the pressed face is set directly while the button is
        // held and the whole icon is restored on release; both lambdas capture copies of the
        // pixmaps.
        QObject::connect(b, &QPushButton::pressed, b, [b, down] { b->setIcon(QIcon(down)); });
        QObject::connect(b, &QPushButton::released, b, [b, icon] { b->setIcon(icon); });
        b->update();
    }
}

// Tolerance of the quarter-turn snap: far below any angle a user gives.
constexpr double kQuarterTurnTolerance = 1e-12;

// The index of an angle in the list "0", "90", "180", "270"; `previous` when it is none of them.
int AngleIndex(double degrees, int previous)
{
    // Only the four quarter turns have a list entry; any other angle keeps the index the caller
    // passes, which is -1 after SetRecord or on the several-member path, leaving no entry
    // selected.
    switch (static_cast<int>(degrees))
    {
    case 0:
        return 0;
    case 90:
        return 1;
    case 180:
        return 2;
    case 270:
        return 3;
    default:
        return previous;
    }
}

CString Joined(const CString& first, const CString& second)
{
    // Joins two parts with one space, leaving out an empty part: "IPE" and "200" give "IPE 200",
    // "S235" and an empty quality give "S235", and two empty parts give an empty string.
    if (first.IsEmpty())
        return second;
    return second.IsEmpty() ? first : first + " " + second;
}
} // namespace

QPixmap DrawMemberBitmap(UINT id)
{
    // Looks up the id first among the three labels and then in the two four-id face arrays; an
    // unknown id yields a null pixmap, which leaves a label or button face blank.
    switch (id)
    {
    case IDB_MP_ALPHA_T: return DrawSymbol(QStringLiteral("α"), QStringLiteral("T"));
    case IDB_MP_GAMMA: return DrawSymbol(QStringLiteral("γ"), QString());
    case IDB_MP_ANGLE: return DrawAngleLabel();
    }
    for (const auto* faces : {IDB_MP_MATERIAL_DB, IDB_MP_SECTION_DB})
        for (int i = 0; i < 4; ++i)
            if (faces[i] == id)
                return DrawDatabaseFace(faces == IDB_MP_MATERIAL_DB, static_cast<EFace>(i));
    return QPixmap();
}

double DegToRad(double degrees)
{
    // The quarter turns 90, 180 and 270 return exact multiples of pi/2 instead of the product, so
    // that RadToDeg below maps them back to the same whole degrees.
    const double pi = Pi();
    if (degrees == 90.0)
        return pi / 2.0;
    if (degrees == 180.0)
        return pi;
    if (degrees == 270.0)
        return 3.0 * pi / 2.0;
    return degrees * pi / 180.0;
}

double RadToDeg(double radians)
{
    const double pi = Pi();
    // An angle within 1e-12 of 0, pi/2, pi or 3pi/2 returns exactly 0, 90, 180 or 270, so the
    // combo box matches it; negative angles or angles of a full turn and more are converted
    // without snapping.
    for (int k = 0; k < 4; ++k)
        if (std::fabs(radians - k * pi / 2.0) < kQuarterTurnTolerance)
            return 90.0 * k;
    return radians * 180.0 / pi;
}

CMember_PropDlg::CMember_PropDlg(CWnd* parent) : CDialog(IDD_MEMBER_PROPERTIES, parent)
{
    // Typing into any of the four material values detaches the material from its database entry;
    // see OnMaterialValueChanged.
    for (int id : {IDC_MP_E, IDC_MP_G, IDC_MP_ALPHA_T, IDC_MP_GAMMA})
        MapCommand(id, EN_CHANGE, [this] { OnMaterialValueChanged(); });
    MapCommand(IDC_MP_START_A, EN_CHANGE, [this] { OnStartNumberChanged(IDC_MP_START_A); });
    MapCommand(IDC_MP_START_IY, EN_CHANGE, [this] { OnStartNumberChanged(IDC_MP_START_IY); });
    // While linked, the end's profile name follows the start's as it is typed.
    MapCommand(IDC_MP_START_NAME, EN_CHANGE,
               [this]
               {
                   if (!m_bLinked)
                       return;
                   CString text;
                   GetDlgItemText(IDC_MP_START_NAME, text);
                   SetDlgItemText(IDC_MP_END_NAME, text);
               });
    // Both end edits clear the end section's database identity, but only while unlinked, since a
    // linked end is read-only and written from the start.
    MapCommand(IDC_MP_END_A, EN_CHANGE, [this] { OnEndNumberChanged(); });
    MapCommand(IDC_MP_END_IY, EN_CHANGE, [this] { OnEndNumberChanged(); });
    MapCommand(IDC_MP_START_ANGLE, CBN_SELCHANGE, [this] { OnStartAngle(); });
    MapCommand(IDC_MP_END_ANGLE, CBN_SELCHANGE, [this] { OnEndAngle(); });
    MapCommand(IDC_MP_MATERIAL_DB, BN_CLICKED, [this] { OnMaterialDatabase(); });
    MapCommand(IDC_MP_START_DB, BN_CLICKED, [this] { OnSectionDatabase(true); });
    MapCommand(IDC_MP_END_DB, BN_CLICKED, [this] { OnSectionDatabase(false); });
    MapCommand(IDC_MP_LINK, BN_CLICKED, [this] { OnLink(); });
    MapCommand(IDC_MP_BEDDED, BN_CLICKED, [this] { OnBeddedClicked(); });
    MapCommand(IDC_MP_BEDDING, BN_CLICKED, [this] { OnBedding(); });
}

void CMember_PropDlg::SetRecord(const SMemberRecord& r)
{
    m_strName = r.name;
    m_nParts = r.parts;
    // The reduction is kept as a fraction in the record and shown as a percentage, so 0.8 shows as
    // 80.
    m_dIyReduction = r.iyReduction * 100.0;
    m_dLength = r.length;
    m_eccStart = r.startEccentricity;
    m_eccEnd = r.endEccentricity;
    m_nActive = r.active ? 1 : 0;
    m_nCable = r.cable ? 1 : 0;
    m_nBedded = r.bedded ? 1 : 0;
    m_dCableRatio = r.cablePercent;
    m_bedding = r.bedding;
    m_material = r.material;
    m_dE = r.material.e;
    m_dG = r.material.g;
    m_dAlphaT = r.material.alphaT;
    m_dGamma = r.material.gamma;
    // Area and Iy are scaled by 1e4 and 1e8, the square and fourth power of 100, so a record in m²
    // and m⁴ shows in cm² and cm⁴; the record's angle in radians shows in degrees.
    auto section = [](SSection& s, const SSectionRecord& rec)
    {
        s.record = rec;
        s.a = rec.a * 1e4;
        s.iy = rec.iy * 1e8;
        s.iyShown = s.iy;
        s.angle = RadToDeg(rec.angle);
        // -1 means no combo entry yet; DoDataExchange turns a quarter-turn angle into its entry
        // and keeps -1 for any other.
        s.angleIndex = -1;
    };
    section(m_start, r.start);
    section(m_end, r.end);
    m_bLinked = r.linked;
}

SMemberRecord CMember_PropDlg::GetRecord() const
{
    SMemberRecord r;
    r.name = m_strName;
    r.parts = m_nParts;
    r.iyReduction = m_dIyReduction / 100.0;
    r.length = m_dLength;
    r.startEccentricity = m_eccStart;
    r.endEccentricity = m_eccEnd;
    r.active = m_nActive != 0;
    r.cable = m_nCable != 0;
    r.bedded = m_nBedded != 0;
    r.cablePercent = m_dCableRatio;
    r.bedding = m_bedding;
    r.material = m_material;
    r.material.e = m_dE;
    r.material.g = m_dG;
    r.material.alphaT = m_dAlphaT;
    r.material.gamma = m_dGamma;
    auto section = [](const SSection& s)
    {
        SSectionRecord rec = s.record;
        rec.a = s.a * 1e-4;
        // Iy is taken from iy, not from the shown value, because with a quarter turn the edit
        // shows Iz instead.
        rec.iy = s.iy * 1e-8;
        rec.angle = DegToRad(s.angle);
        return rec;
    };
    r.start = section(m_start);
    // A linked member gets the same start and end section record, whatever m_end holds.
    r.end = m_bLinked ? r.start : section(m_end);
    r.linked = m_bLinked;
    return r;
}

void CMember_PropDlg::BuildDisplayNames()
{
    // The display strings are rebuilt from the record parts whenever those parts change, since the
    // edits show only the joined text.
    m_strMaterialName = Joined(m_material.name, m_material.quality);
    m_strStandard = Joined(m_material.normClass, m_material.normName);
    m_start.display = Joined(m_start.record.profileClass, m_start.record.profileName);
    m_end.display = Joined(m_end.record.profileClass, m_end.record.profileName);
}

BOOL CMember_PropDlg::OnInitDialog()
{
    // The display names and the full part must be ready before the base class runs its first
    // exchange, which writes every field into the controls.
    BuildDisplayNames();
    m_nPart = 0;
    // The lists exist before the first exchange selects in them.
    for (int id : {IDC_MP_START_ANGLE, IDC_MP_END_ANGLE})
        if (auto* combo = static_cast<CComboBox*>(GetDlgItem(id)))
            for (const char* text : {"0", "90", "180", "270"})
                combo->AddString(text);
    CDialog::OnInitDialog();
    InstallDialogHelp(*this);
    ShowMemberPictures(*this);
    // The angle combos stay disabled without Iz, because turning a section by a quarter needs its
    // Iz as the new Iy.
    m_bInitialised = true;
    GetDlgItem(IDC_MP_START_ANGLE)->EnableWindow(HasIz(m_start));
    GetDlgItem(IDC_MP_END_ANGLE)->EnableWindow(!m_bLinked && HasIz(m_end));
    if (m_bLinked)
        ShowLink();
    else
        SetDlgItemText(IDC_MP_LINK, "=");
    return TRUE;
}

void CMember_PropDlg::SectionExchange(CDataExchange* pDX, SSection& s, int aId, int iyId, int nameId)
{
    // Name, area and Iy edit of one section; the Iy edit shows iyShown, which may be Iz after a
    // quarter turn.
    DDX_Text(pDX, nameId, s.display);
    DDX_DoubleReq(pDX, aId, s.a);
    DDX_DoubleReq(pDX, iyId, s.iyShown);
}

void CMember_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate)
    {
        // Before writing to the controls, the combo index is derived from the stored angle,
        // keeping the previous index for angles that are not quarter turns.
        m_start.angleIndex = AngleIndex(m_start.angle, m_start.angleIndex);
        m_end.angleIndex = AngleIndex(m_end.angle, m_end.angleIndex);
    }
    // The angle combos, length, eccentricities and switches are exchanged for every part, so each
    // partial exchange also refreshes them.
    DDX_Control(pDX, IDC_MP_START_ANGLE, m_comboStart);
    DDX_Control(pDX, IDC_MP_END_ANGLE, m_comboEnd);
    DDX_Double(pDX, IDC_MP_LENGTH, m_dLength);
    DDX_CBIndex(pDX, IDC_MP_START_ANGLE, m_start.angleIndex);
    DDX_CBIndex(pDX, IDC_MP_END_ANGLE, m_end.angleIndex);
    DDX_DoubleReq(pDX, IDC_MP_ECC_START_X, m_eccStart.x);
    DDX_DoubleReq(pDX, IDC_MP_ECC_START_Z, m_eccStart.y);
    DDX_DoubleReq(pDX, IDC_MP_ECC_END_X, m_eccEnd.x);
    DDX_DoubleReq(pDX, IDC_MP_ECC_END_Z, m_eccEnd.y);
    DDX_Check(pDX, IDC_MP_ACTIVE, m_nActive);
    DDX_Check(pDX, IDC_MP_CABLE, m_nCable);
    DDX_Check(pDX, IDC_MP_BEDDED, m_nBedded);
    DDX_DoubleReq(pDX, IDC_MP_CABLE_RATIO, m_dCableRatio);
    // The cable relation divides by the cable length.
    if (pDX->m_bSaveAndValidate && m_nCable != 0 && !(m_dCableRatio > 0.0))
    {
        CString text;
        text.LoadString(IDS_MP_CABLE_RATIO);
        AfxFailExchange(pDX, text, IDS_MP_CABLE_RATIO);
    }
    // After the combos are read, a valid index fixes the angle to a whole quarter turn, e.g. index
    // 3 gives 270 degrees; at 90 or 270 a section with Iz shows Iz times 1e8 in its Iy edit,
    // otherwise its own Iy.
    for (SSection* s : {&m_start, &m_end})
        if (s->angleIndex >= 0 && s->angleIndex <= 3)
        {
            s->angle = 90.0 * s->angleIndex;
            const bool turned = s->angleIndex == 1 || s->angleIndex == 3;
            s->iyShown = turned && HasIz(*s) ? s->record.value[CCrossSection::OPT_IZ] * 1e8 : s->iy;
        }
    if (m_nPart == 0)
    {
        DDX_Text(pDX, IDC_MP_NAME, m_strName);
        DDX_Text(pDX, IDC_MP_PARTS, m_nParts);
        // Parts must be 1 to 1000 and the Iy reduction above zero percent; a failed check stops
        // the exchange and UpdateData returns false.
        DDV_MinMaxInt(pDX, m_nParts, 1, 1000);
        DDX_DoubleReq(pDX, IDC_MP_IY_REDUCTION, m_dIyReduction);
        DDV_Above(pDX, m_dIyReduction, 0.0);
    }
    if (m_nPart == 0 || m_nPart == 1)
    {
        DDX_Text(pDX, IDC_MP_MATERIAL_NAME, m_strMaterialName);
        DDX_Text(pDX, IDC_MP_STANDARD, m_strStandard);
        DDX_DoubleReq(pDX, IDC_MP_E, m_dE);
        DDX_DoubleReq(pDX, IDC_MP_G, m_dG);
        DDX_DoubleReq(pDX, IDC_MP_ALPHA_T, m_dAlphaT);
        DDX_DoubleReq(pDX, IDC_MP_GAMMA, m_dGamma);
    }
    if (m_nPart == 0 || m_nPart == 2)
        SectionExchange(pDX, m_start, IDC_MP_START_A, IDC_MP_START_IY, IDC_MP_START_NAME);
    if (m_nPart == 0 || m_nPart == 3)
        SectionExchange(pDX, m_end, IDC_MP_END_A, IDC_MP_END_IY, IDC_MP_END_NAME);
}

void CMember_PropDlg::OnOK()
{
    // OK validates every part, not only the last one a handler chose.
    m_nPart = 0;
    if (!UpdateData(TRUE))
        return;
    // For a section with Iz, iy stays the database value because the edit may show Iz; for a
    // section without Iz, the typed Iy is taken.
    for (SSection* s : {&m_start, &m_end})
        if (!HasIz(*s))
            s->iy = s->iyShown;
    // A linked end becomes an exact copy of the start, including profile names and angle.
    if (m_bLinked)
        CopyStartToEnd();
    EndDialog(IDOK);
}

void CMember_PropDlg::OnMaterialValueChanged()
{
    // A material value typed by hand no longer belongs to a database entry: its names are emptied
    // both in the edits and in the record.
    SetDlgItemText(IDC_MP_MATERIAL_NAME, CString());
    SetDlgItemText(IDC_MP_STANDARD, CString());
    m_strMaterialName.Empty();
    m_strStandard.Empty();
    m_material.name.Empty();
    m_material.quality.Empty();
    m_material.normClass.Empty();
    m_material.normName.Empty();
    // Every optional material value except E05 and G05 is marked as absent.
    for (int i = 0; i < CMaterial::OPT_COUNT; ++i)
        if (i != CMaterial::OPT_E05 && i != CMaterial::OPT_G05)
            m_material.has[i] = false;
}

void CMember_PropDlg::ClearSection(bool start)
{
    SSection& s = start ? m_start : m_end;
    const int nameId = start ? IDC_MP_START_NAME : IDC_MP_END_NAME;
    const int comboId = start ? IDC_MP_START_ANGLE : IDC_MP_END_ANGLE;
    // Editing a section's numbers leaves a section that matches no database profile: its identity
    // and optional values are dropped, its angle goes back to 0 and the angle combo is disabled
    // because Iz is now unknown.
    s.display.Empty();
    s.record.profileClass.Empty();
    s.record.profileName.Empty();
    s.record.kind = kSectionKindNone;
    s.record.has.fill(false);
    s.angle = 0.0;
    s.angleIndex = 0;
    SetDlgItemText(nameId, CString());
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(comboId)))
    {
        combo->SetCurSel(0);
        combo->EnableWindow(FALSE);
    }
    // A linked end follows the start, so it is cleared too.
    if (start && m_bLinked)
        ClearSection(false);
}

void CMember_PropDlg::OnStartNumberChanged(int id)
{
    if (m_bLinked)
    {
        CString text;
        GetDlgItemText(id, text);
        // A linked start's area or Iy text is copied to the matching end edit before the start is
        // cleared.
        SetDlgItemText(id == IDC_MP_START_A ? IDC_MP_END_A : IDC_MP_END_IY, text);
    }
    ClearSection(true);
}

void CMember_PropDlg::OnEndNumberChanged()
{
    if (!m_bLinked)
        ClearSection(false);
}

void CMember_PropDlg::OnStartAngle()
{
    // Only the start section's part is exchanged, read and then written back, so the Iy edit
    // switches between Iy and Iz at once; if validation fails, nothing is written back.
    m_nPart = 2;
    if (UpdateData(TRUE))
        UpdateData(FALSE);
    // A linked end's combo follows the start's selection before ShowLink copies the field texts.
    if (m_bLinked)
        m_comboEnd.SetCurSel(m_comboStart.GetCurSel());
    ShowLink();
}

void CMember_PropDlg::OnEndAngle()
{
    m_nPart = 3;
    if (UpdateData(TRUE))
        UpdateData(FALSE);
}

void CMember_PropDlg::OnMaterialDatabase()
{
    CMaterial_Dlg dlg(this);
    // The current names are passed in so the database dialog can start on the member's material.
    dlg.m_strDatabasePath = m_strDatabasePath;
    dlg.m_strMaterialName = m_material.name;
    dlg.m_strQuality = m_material.quality;
    dlg.m_strNormClass = m_material.normClass;
    dlg.m_strNormName = m_material.normName;
    if (dlg.DoModal() != IDOK)
        return;
    SMaterialRecord& m = m_material;
    m.name = dlg.m_strMaterialName;
    m.quality = dlg.m_strQuality;
    m.normClass = dlg.m_strNormClass;
    m.normName = dlg.m_strNormName;
    m_dE = dlg.m_dE;
    m_dG = dlg.m_dG;
    m_dAlphaT = dlg.m_dAlphaT;
    // The database dialog's density goes into the gamma field.
    m_dGamma = dlg.m_dDensity;
    // Each optional value pairs its option index with the value and the flag that says the
    // database held it.
    const struct
    {
        int index;
        double value;
        bool found;
    } optional[] = {
        {CMaterial::OPT_FY, dlg.m_dFy, dlg.m_bFy},
        {CMaterial::OPT_FU, dlg.m_dFu, dlg.m_bFu},
        {CMaterial::OPT_ENOR, dlg.m_dENor, dlg.m_bENor},
        {CMaterial::OPT_E05, dlg.m_dE05, dlg.m_bE05},
        {CMaterial::OPT_G05, dlg.m_dG05, dlg.m_bG05},
        {CMaterial::OPT_SIGB, dlg.m_dSigB, dlg.m_bSigB},
        {CMaterial::OPT_SIGZPAR, dlg.m_dSigZPar, dlg.m_bSigZPar},
        {CMaterial::OPT_SIGZNOR, dlg.m_dSigZNor, dlg.m_bSigZNor},
        {CMaterial::OPT_SIGDPAR, dlg.m_dSigDPar, dlg.m_bSigDPar},
        {CMaterial::OPT_SIGDNOR, dlg.m_dSigDNor, dlg.m_bSigDNor},
        {CMaterial::OPT_SIGDNORERH, dlg.m_dSigDNorErh, dlg.m_bSigDNorErh},
        {CMaterial::OPT_TAUA, dlg.m_dTauA, dlg.m_bTauA},
        {CMaterial::OPT_TAUQ, dlg.m_dTauQ, dlg.m_bTauQ},
        {CMaterial::OPT_TAUT, dlg.m_dTauT, dlg.m_bTauT},
        {CMaterial::OPT_FCK, dlg.m_dFck, dlg.m_bFck},
        {CMaterial::OPT_FCTM, dlg.m_dFctm, dlg.m_bFctm},
    };
    for (const auto& o : optional)
    {
        m.has[o.index] = o.found;
        // An option the entry does not hold is marked absent and set to 0, so no value from an
        // earlier material remains.
        m.value[o.index] = o.found ? o.value : 0.0;
    }
    BuildDisplayNames();
    // Only the material part is written back, leaving the sections' edits as they are.
    m_nPart = 1;
    UpdateData(FALSE);
}

void CMember_PropDlg::OnSectionDatabase(bool start)
{
    // While linked, the end's database button does nothing; the end takes its section from the
    // start.
    if (!start && m_bLinked)
        return;
    SSection& s = start ? m_start : m_end;
    CCS_Dlg dlg(this);
    dlg.m_strDatabasePath = m_strDatabasePath;
    dlg.m_nKind = s.record.kind;
    dlg.m_strClass = s.record.profileClass;
    dlg.m_strName = s.record.profileName;
    if (dlg.DoModal() != IDOK)
        return;
    const SSectionValues& v = dlg.m_values;
    s.a = v.A * 1e4;
    s.iy = v.Iy * 1e8;
    s.iyShown = s.iy;
    // A section from the database starts unturned, with its own Iy shown.
    s.angle = 0.0;
    s.angleIndex = 0;
    s.record.profileClass = dlg.m_strClass;
    s.record.profileName = dlg.m_strName;
    s.record.kind = dlg.m_nKind;
    const struct
    {
        int index;
        double value;
        bool found;
    } optional[] = {
        {CCrossSection::OPT_AVZ, v.Avz, v.bAvz},
        {CCrossSection::OPT_IZ, v.Iz, v.bIz},
        {CCrossSection::OPT_IT, v.IT, v.bIT},
        {CCrossSection::OPT_IW, v.Iw, v.bIw},
        {CCrossSection::OPT_WPLY, v.Wpl_y, v.bWpl_y},
        {CCrossSection::OPT_WPLZ, v.Wpl_z, v.bWpl_z},
        {CCrossSection::OPT_HRED, v.d, v.bD},
        {CCrossSection::OPT_H, v.h, v.bH},
        {CCrossSection::OPT_B, v.b, v.bB},
        {CCrossSection::OPT_R, v.r, v.bR},
        {CCrossSection::OPT_TW, v.tw, v.bTw},
        {CCrossSection::OPT_TF, v.tf, v.bTf},
        {CCrossSection::OPT_YS, v.ys, v.bYs},
        {CCrossSection::OPT_ZS, v.zs, v.bZs},
        {CCrossSection::OPT_IETA, v.iur, v.bIur},
        {CCrossSection::OPT_IZETA, v.ivr, v.bIvr},
    };
    // Each option is stored as present or absent; an absent option is set to 0.
    for (const auto& o : optional)
    {
        s.record.has[o.index] = o.found;
        s.record.value[o.index] = o.found ? o.value : 0.0;
    }
    BuildDisplayNames();
    if (start && m_bLinked)
        CopyStartToEnd();
    // Only the section just chosen is written back; the combo is then enabled if the new section
    // has Iz, and for the end only while unlinked.
    m_nPart = start ? 2 : 3;
    UpdateData(FALSE);
    GetDlgItem(start ? IDC_MP_START_ANGLE : IDC_MP_END_ANGLE)
        ->EnableWindow(HasIz(s) && (start || !m_bLinked));
    ShowLink();
}

void CMember_PropDlg::CopyStartToEnd()
{
    // The whole section is copied, display text, angle and combo index included.
    m_end = m_start;
}

void CMember_PropDlg::OnLink()
{
    // The start is copied to the end on both link and unlink, so after unlinking the end begins as
    // a copy of the start.
    m_bLinked = !m_bLinked;
    CopyStartToEnd();
    ShowLink();
}

void CMember_PropDlg::ShowLink()
{
    if (m_bLinked)
    {
        CString text;
        // Name, area and Iy texts are copied from the start's edits to the end's, since the end's
        // edits are not rewritten by an exchange of the start part.
        for (const auto& [from, to] :
             {std::pair{IDC_MP_START_NAME, IDC_MP_END_NAME}, std::pair{IDC_MP_START_A, IDC_MP_END_A},
              std::pair{IDC_MP_START_IY, IDC_MP_END_IY}})
        {
            GetDlgItemText(from, text);
            SetDlgItemText(to, text);
        }
        m_comboEnd.SetCurSel(m_comboStart.GetCurSel());
    }
    // The link button reads "<>" while linked and "=" while not.
    SetDlgItemText(IDC_MP_LINK, m_bLinked ? "<>" : "=");
    GetDlgItem(IDC_MP_END_DB)->EnableWindow(!m_bLinked);
    static_cast<CEdit*>(GetDlgItem(IDC_MP_END_A))->SetReadOnly(m_bLinked);
    static_cast<CEdit*>(GetDlgItem(IDC_MP_END_IY))->SetReadOnly(m_bLinked);
    GetDlgItem(IDC_MP_START_ANGLE)->EnableWindow(HasIz(m_start));
    GetDlgItem(IDC_MP_END_ANGLE)->EnableWindow(!m_bLinked && HasIz(m_end));
}

void CMember_PropDlg::OnBeddedClicked()
{
    m_nPart = 0;
    // Checking "bedded" first validates the whole dialog; the bedding editor opens only if that
    // succeeds and the box is now checked.
    if (!UpdateData(TRUE))
        return;
    if (m_nBedded != 0)
        OnBedding();
}

void CMember_PropDlg::OnBedding()
{
    // The editor works on a copy, so m_bedding changes only when it returns true; without an
    // editor callback nothing happens.
    SBeddingValues values = m_bedding;
    if (m_editBedding && m_editBedding(values))
        m_bedding = values;
}

// --- several members ----------------------------------------------------------

CMember_MultiPropDlg::CMember_MultiPropDlg(CWnd* parent) : CDialog(IDD_MEMBERS_PROPERTIES, parent)
{
    // The several-member dialog maps the same commands as the single one, except that bedding uses
    // its own button.
    for (int id : {IDC_MP_E, IDC_MP_G, IDC_MP_ALPHA_T, IDC_MP_GAMMA})
        MapCommand(id, EN_CHANGE, [this] { OnMaterialValueChanged(); });
    MapCommand(IDC_MP_START_A, EN_CHANGE, [this] { OnStartNumberChanged(IDC_MP_START_A); });
    MapCommand(IDC_MP_START_IY, EN_CHANGE, [this] { OnStartNumberChanged(IDC_MP_START_IY); });
    MapCommand(IDC_MP_START_NAME, EN_CHANGE,
               [this]
               {
                   if (!m_rec.linked)
                       return;
                   CString text;
                   GetDlgItemText(IDC_MP_START_NAME, text);
                   SetDlgItemText(IDC_MP_END_NAME, text);
               });
    MapCommand(IDC_MP_END_A, EN_CHANGE, [this] { OnEndNumberChanged(); });
    MapCommand(IDC_MP_END_IY, EN_CHANGE, [this] { OnEndNumberChanged(); });
    MapCommand(IDC_MP_START_ANGLE, CBN_SELCHANGE, [this] { OnStartAngle(); });
    MapCommand(IDC_MP_END_ANGLE, CBN_SELCHANGE, [this] { OnEndAngle(); });
    MapCommand(IDC_MP_MATERIAL_DB, BN_CLICKED, [this] { OnMaterialDatabase(); });
    MapCommand(IDC_MP_START_DB, BN_CLICKED, [this] { OnSectionDatabase(true); });
    MapCommand(IDC_MP_END_DB, BN_CLICKED, [this] { OnSectionDatabase(false); });
    MapCommand(IDC_MP_LINK, BN_CLICKED, [this] { OnLink(); });
    MapCommand(IDC_MP_BEDDED, BN_CLICKED, [this] { OnBeddedClicked(); });
    MapCommand(IDC_MP_BEDDING_MULTI, BN_CLICKED, [this] { OnBedding(); });
}

void CMember_MultiPropDlg::SetRecord(const SMultiMemberRecord& r)
{
    m_rec = r;
    // The other values stay in m_rec; only the reduction and the two sections are converted to
    // edit units here.
    m_dIyReduction = r.values.iyReduction * 100.0;
    auto section = [](CMember_PropDlg::SSection& s, const SSectionRecord& rec)
    {
        s.record = rec;
        s.a = rec.a * 1e4;
        s.iy = rec.iy * 1e8;
        s.iyShown = s.iy;
        // The combo index is not set here: DoDataExchange derives it from the angle and from
        // whether all members share it.
        s.angle = RadToDeg(rec.angle);
    };
    section(m_start, r.values.start);
    section(m_end, r.values.end);
    // A section the members do not share as a whole counts as differing.
    m_bStartDiffers = !r.startWhole;
    m_bEndDiffers = !r.endWhole;
}

bool CMember_MultiPropDlg::CanTurn(bool start) const
{
    const CMember_PropDlg::SSection& s = start ? m_start : m_end;
    // A differing section may still be turned: each member then uses its own Iz, which
    // TurnedIyUnknown and the blank Iy edit account for.
    return s.record.has[CCrossSection::OPT_IZ] || (start ? m_bStartDiffers : m_bEndDiffers);
}

bool CMember_MultiPropDlg::TurnedIyUnknown(const CMember_PropDlg::SSection& s)
{
    // The list has a blank first entry, so index 2 is 90 and index 4 is 270 degrees.
    const bool turned = s.angleIndex == 2 || s.angleIndex == 4;
    return turned && !s.record.has[CCrossSection::OPT_IZ];
}

SMultiMemberRecord CMember_MultiPropDlg::GetRecord() const
{
    SMultiMemberRecord r = m_rec;
    r.values.iyReduction = m_dIyReduction / 100.0;
    auto section = [](const CMember_PropDlg::SSection& s)
    {
        SSectionRecord rec = s.record;
        rec.a = s.a * 1e-4;
        rec.iy = s.iy * 1e-8;
        rec.angle = DegToRad(s.angle);
        return rec;
    };
    r.values.start = section(m_start);
    // Unlike the single dialog, the end is converted from m_end itself; OnOK has already copied
    // start to end when linked.
    r.values.end = section(m_end);
    return r;
}

void CMember_MultiPropDlg::BuildDisplayNames()
{
    const SMaterialRecord& m = m_rec.values.material;
    // A part the members do not share is blanked before joining: with a shared name "S235" and
    // differing qualities, the field shows just "S235".
    auto half = [](bool shown, const CString& text) { return shown ? text : CString(); };
    m_strMaterialName = Joined(half(m_rec.showName, m.name), half(m_rec.showQuality, m.quality));
    m_strStandard = Joined(half(m_rec.showNormClass, m.normClass), half(m_rec.showNormName, m.normName));
    m_start.display = Joined(half(m_rec.showStart.profileClass, m_start.record.profileClass),
                             half(m_rec.showStart.profileName, m_start.record.profileName));
    m_end.display = Joined(half(m_rec.showEnd.profileClass, m_end.record.profileClass),
                           half(m_rec.showEnd.profileName, m_end.record.profileName));
}

BOOL CMember_MultiPropDlg::OnInitDialog()
{
    BuildDisplayNames();
    m_nPart = 0;
    for (int id : {IDC_MP_START_ANGLE, IDC_MP_END_ANGLE})
        if (auto* combo = static_cast<CComboBox*>(GetDlgItem(id)))
            for (const char* text : {"", "0", "90", "180", "270"})
                combo->AddString(text);
    // A switch the members do not share starts indeterminate; the others have two states.
    for (const auto& [id, state] :
         {std::pair{IDC_MP_ACTIVE, m_rec.active}, std::pair{IDC_MP_CABLE, m_rec.cable},
          std::pair{IDC_MP_BEDDED, m_rec.bedded}})
        if (auto* button = static_cast<CButton*>(GetDlgItem(id)))
            button->SetButtonStyle(state == kSwitchDiffers ? BS_AUTO3STATE : BS_AUTOCHECKBOX);
    CDialog::OnInitDialog();
    InstallDialogHelp(*this);
    ShowMemberPictures(*this);
    GetDlgItem(IDC_MP_START_ANGLE)->EnableWindow(CanTurn(true));
    // The same rules as the single dialog, but CanTurn also allows turning a section the members
    // do not share.
    GetDlgItem(IDC_MP_END_ANGLE)->EnableWindow(!m_rec.linked && CanTurn(false));
    if (m_rec.linked)
        ShowLink();
    else
        SetDlgItemText(IDC_MP_LINK, "=");
    return TRUE;
}

void CMember_MultiPropDlg::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate)
    {
        // A shared quarter-turn angle selects its entry shifted by one for the blank entry, e.g.
        // 180 gives 3; an angle not shared or not a quarter turn gives AngleIndex -1 + 1 = 0, the
        // blank entry.
        m_start.angleIndex = m_rec.showStart.angle ? AngleIndex(m_start.angle, -1) + 1 : 0;
        m_end.angleIndex = m_rec.showEnd.angle ? AngleIndex(m_end.angle, -1) + 1 : 0;
    }
    DDX_Control(pDX, IDC_MP_START_ANGLE, m_comboStart);
    DDX_Control(pDX, IDC_MP_END_ANGLE, m_comboEnd);
    DDX_CBIndex(pDX, IDC_MP_START_ANGLE, m_start.angleIndex);
    DDX_CBIndex(pDX, IDC_MP_END_ANGLE, m_end.angleIndex);
    // The switch values go straight into m_rec, which can hold the indeterminate state of a
    // three-state box.
    DDX_Check(pDX, IDC_MP_ACTIVE, m_rec.active);
    DDX_Check(pDX, IDC_MP_CABLE, m_rec.cable);
    DDX_Check(pDX, IDC_MP_BEDDED, m_rec.bedded);
    for (auto [s, shown] : {std::pair{&m_start, &m_rec.showStart}, std::pair{&m_end, &m_rec.showEnd}})
    {
        // The blank entry means the angle is not shared: each member keeps its own, and the Iy
        // edit shows the stored Iy.
        if (s->angleIndex <= 0)
        {
            shown->angle = false;
            s->iyShown = s->iy;
            continue;
        }
        shown->angle = true;
        // Entries 1 to 4 give 0, 90, 180 and 270 degrees, and a quarter turn with a known Iz shows
        // Iz times 1e8.
        s->angle = 90.0 * (s->angleIndex - 1);
        const bool turned = s->angleIndex == 2 || s->angleIndex == 4;
        s->iyShown = turned && s->record.has[CCrossSection::OPT_IZ]
                         ? s->record.value[CCrossSection::OPT_IZ] * 1e8
                         : s->iy;
    }
    SMemberRecord& v = m_rec.values;
    if (m_nPart == 0)
    {
        DDX_Text(pDX, IDC_MP_NAME, m_rec.names);
        // Each value is exchanged only when all members share it, so a blank edit for a differing
        // value is neither validated nor read.
        if (m_rec.showParts)
        {
            DDX_Text(pDX, IDC_MP_PARTS, v.parts);
            DDV_MinMaxInt(pDX, v.parts, 1, 1000);
        }
        if (m_rec.showCablePercent)
        {
            DDX_DoubleReq(pDX, IDC_MP_CABLE_RATIO, v.cablePercent);
            // The cable relation divides by the cable length.
            if (pDX->m_bSaveAndValidate && m_rec.cable == 1 && !(v.cablePercent > 0.0))
            {
                CString text;
                text.LoadString(IDS_MP_CABLE_RATIO);
                AfxFailExchange(pDX, text, IDS_MP_CABLE_RATIO);
            }
        }
        if (m_rec.showIyReduction)
        {
            DDX_DoubleReq(pDX, IDC_MP_IY_REDUCTION, m_dIyReduction);
            DDV_Above(pDX, m_dIyReduction, 0.0);
        }
    }
    if (m_nPart == 0 || m_nPart == 1)
    {
        // The material's name and standard fields are exchanged only if at least one of their
        // halves is shared.
        if (m_rec.showName || m_rec.showQuality)
            DDX_Text(pDX, IDC_MP_MATERIAL_NAME, m_strMaterialName);
        if (m_rec.showNormClass || m_rec.showNormName)
            DDX_Text(pDX, IDC_MP_STANDARD, m_strStandard);
        if (m_rec.showE)
            DDX_DoubleReq(pDX, IDC_MP_E, v.material.e);
        if (m_rec.showG)
            DDX_DoubleReq(pDX, IDC_MP_G, v.material.g);
        if (m_rec.showAlphaT)
            DDX_DoubleReq(pDX, IDC_MP_ALPHA_T, v.material.alphaT);
        if (m_rec.showGamma)
            DDX_DoubleReq(pDX, IDC_MP_GAMMA, v.material.gamma);
    }
    auto section =
        [&](CMember_PropDlg::SSection& s, const SSectionShown& shown, int nameId, int aId, int iyId, bool& iyBlank)
    {
        if (shown.profileClass || shown.profileName)
            DDX_Text(pDX, nameId, s.display);
        if (shown.a)
            DDX_DoubleReq(pDX, aId, s.a);
        if (!shown.iy)
            return;
        // Sections of several kinds turned by a quarter: their Iy about the
        // turned axis is each member's own Iz, which is not known here, so
        // the edit stays blank and each member keeps its own.
        if (pDX->m_bSaveAndValidate)
        {
            // A blank Iy edit is skipped when it was blanked on load or when a turned section has
            // no known Iz; anything else, including a number typed after a turn, is read and must
            // be valid.
            if (!(IsEmpty(iyId) && (iyBlank || TurnedIyUnknown(s))))
                DDX_DoubleReq(pDX, iyId, s.iyShown);
        }
        else if (TurnedIyUnknown(s))
        {
            // iyBlank remembers that the blank came from here, so the later read does not demand a
            // number.
            SetDlgItemText(iyId, CString());
            iyBlank = true;
        }
        else
        {
            DDX_DoubleReq(pDX, iyId, s.iyShown);
            iyBlank = false;
        }
    };
    if (m_nPart == 0 || m_nPart == 2)
        section(m_start, m_rec.showStart, IDC_MP_START_NAME, IDC_MP_START_A, IDC_MP_START_IY, m_bStartIyBlank);
    if (m_nPart == 0 || m_nPart == 3)
        section(m_end, m_rec.showEnd, IDC_MP_END_NAME, IDC_MP_END_A, IDC_MP_END_IY, m_bEndIyBlank);
}

bool CMember_MultiPropDlg::IsEmpty(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    // Blanks alone count as empty.
    text.Trim();
    return text.IsEmpty();
}

void CMember_MultiPropDlg::OnOK()
{
    // The shared flags follow the edits as OK finds them: an edit the user cleared leaves each
    // member's value, and an edit the user filled sets it for all members.
    m_rec.showParts = !IsEmpty(IDC_MP_PARTS);
    m_rec.showIyReduction = !IsEmpty(IDC_MP_IY_REDUCTION);
    m_rec.showCablePercent = !IsEmpty(IDC_MP_CABLE_RATIO);
    m_rec.showE = !IsEmpty(IDC_MP_E);
    m_rec.showG = !IsEmpty(IDC_MP_G);
    m_rec.showAlphaT = !IsEmpty(IDC_MP_ALPHA_T);
    m_rec.showGamma = !IsEmpty(IDC_MP_GAMMA);
    m_rec.showStart.a = !IsEmpty(IDC_MP_START_A);
    m_rec.showStart.iy = !IsEmpty(IDC_MP_START_IY);
    m_rec.showEnd.a = !IsEmpty(IDC_MP_END_A);
    m_rec.showEnd.iy = !IsEmpty(IDC_MP_END_IY);
    // The flags must be set before the exchange, which reads only the values flagged as shown.
    m_nPart = 0;
    if (!UpdateData(TRUE))
        return;
    // As in the single dialog, a section with Iz keeps its database Iy, since its Iy edit may show
    // Iz.
    for (CMember_PropDlg::SSection* s : {&m_start, &m_end})
        if (!s->record.has[CCrossSection::OPT_IZ])
            s->iy = s->iyShown;
    if (m_rec.linked)
        CopyStartToEnd();
    EndDialog(IDOK);
}

void CMember_MultiPropDlg::OnMaterialValueChanged()
{
    SetDlgItemText(IDC_MP_MATERIAL_NAME, CString());
    SetDlgItemText(IDC_MP_STANDARD, CString());
    SMaterialRecord& m = m_rec.values.material;
    m.name.Empty();
    m.quality.Empty();
    m.normClass.Empty();
    m.normName.Empty();
    for (int i = 0; i < CMaterial::OPT_COUNT; ++i)
        if (i != CMaterial::OPT_E05 && i != CMaterial::OPT_G05)
            m.has[i] = false;
    // Besides clearing the names, the material is marked as no longer a shared database entry, and
    // its name parts as not shown.
    m_rec.showName = m_rec.showQuality = m_rec.showNormClass = m_rec.showNormName = false;
    m_rec.materialWhole = false;
}

void CMember_MultiPropDlg::ClearSection(bool start)
{
    CMember_PropDlg::SSection& s = start ? m_start : m_end;
    SSectionShown& shown = start ? m_rec.showStart : m_rec.showEnd;
    s.display.Empty();
    s.record.profileClass.Empty();
    s.record.profileName.Empty();
    s.record.kind = kSectionKindNone;
    s.record.has.fill(false);
    s.angle = 0.0;
    s.angleIndex = 0;
    // The profile names are no longer shown, and the section is neither shared as a whole nor
    // counted as differing, so CanTurn stays false until a new database profile has Iz.
    shown.profileClass = shown.profileName = false;
    (start ? m_rec.startWhole : m_rec.endWhole) = false;
    (start ? m_bStartDiffers : m_bEndDiffers) = false;
    SetDlgItemText(start ? IDC_MP_START_NAME : IDC_MP_END_NAME, CString());
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(start ? IDC_MP_START_ANGLE : IDC_MP_END_ANGLE)))
    {
        combo->SetCurSel(0);
        combo->EnableWindow(FALSE);
    }
    if (start && m_rec.linked)
        ClearSection(false);
}

void CMember_MultiPropDlg::OnStartNumberChanged(int id)
{
    if (m_rec.linked)
    {
        CString text;
        GetDlgItemText(id, text);
        SetDlgItemText(id == IDC_MP_START_A ? IDC_MP_END_A : IDC_MP_END_IY, text);
    }
    ClearSection(true);
}

void CMember_MultiPropDlg::OnEndNumberChanged()
{
    if (!m_rec.linked)
        ClearSection(false);
}

void CMember_MultiPropDlg::OnStartAngle()
{
    m_nPart = 2;
    if (UpdateData(TRUE))
        UpdateData(FALSE);
    if (m_rec.linked)
        m_comboEnd.SetCurSel(m_comboStart.GetCurSel());
    ShowLink();
}

void CMember_MultiPropDlg::OnEndAngle()
{
    m_nPart = 3;
    if (UpdateData(TRUE))
        UpdateData(FALSE);
}

void CMember_MultiPropDlg::OnMaterialDatabase()
{
    CMaterial_Dlg dlg(this);
    SMaterialRecord& m = m_rec.values.material;
    dlg.m_strDatabasePath = m_strDatabasePath;
    dlg.m_strMaterialName = m.name;
    dlg.m_strQuality = m.quality;
    dlg.m_strNormClass = m.normClass;
    dlg.m_strNormName = m.normName;
    if (dlg.DoModal() != IDOK)
        return;
    m.name = dlg.m_strMaterialName;
    m.quality = dlg.m_strQuality;
    m.normClass = dlg.m_strNormClass;
    m.normName = dlg.m_strNormName;
    m.e = dlg.m_dE;
    m.g = dlg.m_dG;
    m.alphaT = dlg.m_dAlphaT;
    m.gamma = dlg.m_dDensity;
    // The two arrays list the values in the order the loop indexes them, so position i must be the
    // material option with index i, and CMaterial::OPT_COUNT must equal their length of 16.
    const double values[] = {dlg.m_dFy,      dlg.m_dFu,      dlg.m_dENor,       dlg.m_dE05,
                             dlg.m_dG05,     dlg.m_dSigB,    dlg.m_dSigZPar,    dlg.m_dSigZNor,
                             dlg.m_dSigDPar, dlg.m_dSigDNor, dlg.m_dSigDNorErh, dlg.m_dTauA,
                             dlg.m_dTauQ,    dlg.m_dTauT,    dlg.m_dFck,        dlg.m_dFctm};
    const bool found[] = {dlg.m_bFy,      dlg.m_bFu,      dlg.m_bENor,       dlg.m_bE05,
                          dlg.m_bG05,     dlg.m_bSigB,    dlg.m_bSigZPar,    dlg.m_bSigZNor,
                          dlg.m_bSigDPar, dlg.m_bSigDNor, dlg.m_bSigDNorErh, dlg.m_bTauA,
                          dlg.m_bTauQ,    dlg.m_bTauT,    dlg.m_bFck,        dlg.m_bFctm};
    for (int i = 0; i < CMaterial::OPT_COUNT; ++i)
    {
        m.has[i] = found[i];
        m.value[i] = found[i] ? values[i] : 0.0;
    }
    // A material chosen from the database now applies to every member, so all its fields count as
    // shared.
    m_rec.showName = m_rec.showQuality = m_rec.showNormClass = m_rec.showNormName = true;
    m_rec.showE = m_rec.showG = m_rec.showAlphaT = m_rec.showGamma = true;
    m_rec.materialWhole = true;
    BuildDisplayNames();
    m_nPart = 1;
    UpdateData(FALSE);
}

void CMember_MultiPropDlg::OnSectionDatabase(bool start)
{
    if (!start && m_rec.linked)
        return;
    CMember_PropDlg::SSection& s = start ? m_start : m_end;
    CCS_Dlg dlg(this);
    dlg.m_strDatabasePath = m_strDatabasePath;
    dlg.m_nKind = s.record.kind;
    dlg.m_strClass = s.record.profileClass;
    dlg.m_strName = s.record.profileName;
    if (dlg.DoModal() != IDOK)
        return;
    const SSectionValues& v = dlg.m_values;
    s.a = v.A * 1e4;
    s.iy = v.Iy * 1e8;
    s.iyShown = s.iy;
    // The angle is reset but not its combo index, which the exchange below derives from the angle
    // and the shown flag.
    s.angle = 0.0;
    s.record.profileClass = dlg.m_strClass;
    s.record.profileName = dlg.m_strName;
    s.record.kind = dlg.m_nKind;
    // As for the material, position i of these arrays must be the section option with index i, and
    // CCrossSection::OPT_COUNT must equal their length of 16.
    const double values[] = {v.Avz, v.Iz, v.IT, v.Iw, v.Wpl_y, v.Wpl_z, v.d,   v.h,
                             v.b,   v.r,  v.tw, v.tf, v.ys,    v.zs,    v.iur, v.ivr};
    const bool found[] = {v.bAvz, v.bIz, v.bIT, v.bIw, v.bWpl_y, v.bWpl_z, v.bD,   v.bH,
                          v.bB,   v.bR,  v.bTw, v.bTf, v.bYs,    v.bZs,    v.bIur, v.bIvr};
    for (int i = 0; i < CCrossSection::OPT_COUNT; ++i)
    {
        s.record.has[i] = found[i];
        s.record.value[i] = found[i] ? values[i] : 0.0;
    }
    SSectionShown& shown = start ? m_rec.showStart : m_rec.showEnd;
    // The shown flags of this section are reset to their defaults, and the section now counts as
    // one profile shared as a whole.
    shown = SSectionShown();
    (start ? m_rec.startWhole : m_rec.endWhole) = true;
    (start ? m_bStartDiffers : m_bEndDiffers) = false;
    BuildDisplayNames();
    if (start && m_rec.linked)
        CopyStartToEnd();
    m_nPart = start ? 2 : 3;
    UpdateData(FALSE);
    GetDlgItem(start ? IDC_MP_START_ANGLE : IDC_MP_END_ANGLE)->EnableWindow(CanTurn(start) && (start || !m_rec.linked));
    ShowLink();
}

void CMember_MultiPropDlg::CopyStartToEnd()
{
    m_end = m_start;
    // Along with the section, the end takes over the start's shown flags and its shared and
    // differing states.
    m_rec.showEnd = m_rec.showStart;
    m_rec.endWhole = m_rec.startWhole;
    m_bEndDiffers = m_bStartDiffers;
}

void CMember_MultiPropDlg::OnLink()
{
    m_rec.linked = !m_rec.linked;
    CopyStartToEnd();
    ShowLink();
}

void CMember_MultiPropDlg::ShowLink()
{
    if (m_rec.linked)
    {
        CString text;
        for (const auto& [from, to] :
             {std::pair{IDC_MP_START_NAME, IDC_MP_END_NAME}, std::pair{IDC_MP_START_A, IDC_MP_END_A},
              std::pair{IDC_MP_START_IY, IDC_MP_END_IY}})
        {
            GetDlgItemText(from, text);
            SetDlgItemText(to, text);
        }
        m_comboEnd.SetCurSel(m_comboStart.GetCurSel());
    }
    SetDlgItemText(IDC_MP_LINK, m_rec.linked ? "<>" : "=");
    GetDlgItem(IDC_MP_END_DB)->EnableWindow(!m_rec.linked);
    static_cast<CEdit*>(GetDlgItem(IDC_MP_END_A))->SetReadOnly(m_rec.linked);
    static_cast<CEdit*>(GetDlgItem(IDC_MP_END_IY))->SetReadOnly(m_rec.linked);
    GetDlgItem(IDC_MP_START_ANGLE)->EnableWindow(CanTurn(true));
    GetDlgItem(IDC_MP_END_ANGLE)->EnableWindow(!m_rec.linked && CanTurn(false));
}

void CMember_MultiPropDlg::OnBeddedClicked()
{
    m_nPart = 0;
    if (!UpdateData(TRUE))
        return;
    if (m_rec.bedded != 0)
        OnBedding();
}

void CMember_MultiPropDlg::OnBedding()
{
    SBeddingValues values = m_rec.values.bedding;
    // The editor receives and returns a shared flag for each bedding value; both are kept only
    // when it returns true.
    std::array<bool, BEDDING_COUNT> shown = m_rec.showBedding;
    if (m_editBedding && m_editBedding(values, shown))
    {
        m_rec.values.bedding = values;
        m_rec.showBedding = shown;
    }
}
