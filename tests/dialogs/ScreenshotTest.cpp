// Pictures of the selection dialog on each shape and of each shape dialog,
// in English and German, at their natural size, for review by eye.

#include "DialogsTestSupport.h"
#include "dialogs/CS_Dlg.h"
#include "dialogs/CS_ShapeDlgs.h"
#include "dialogs/DesignSPG_Dlg.h"
#include "loads/SPGroup.h"
#include "loads/System.h"

namespace
{
// One shape for the screenshots: its kind, the selection dialog button that picks it, a short name
// used in the picture file names, and the worked dimensions.
struct SShot
{
    int kind;
    int button;
    const char* name;
    // Dimensions for the shape dialog: b, h, tf, tw (T-beams: bo, bu, ho, hu; circles: D, t).
    double dims[4];
};
// There are nine rows. The selection dialog script clicks the buttons in this order, and one shape
// dialog handler is queued per row in the same order, so both scripts walk the rows together.
const SShot kShots[] = {
    {kKindI, IDC_CS_BTN_I, "I", {120, 240, 9.8, 6.2}}, {kKindU, IDC_CS_BTN_U, "U", {75, 200, 11.5, 8.5}},
    {kKindT, IDC_CS_BTN_T, "T", {30, 10, 5, 25}},      {kKindTW, IDC_CS_BTN_TW, "TW", {100, 10, 10, 90}},
    {kKindL, IDC_CS_BTN_L, "L", {80, 80, 8, 8}},       {kKindKH, IDC_CS_BTN_KH, "KH", {168.3, 8, 0, 0}},
    {kKindKV, IDC_CS_BTN_KV, "KV", {6, 0, 0, 0}},      {kKindRH, IDC_CS_BTN_RH, "RH", {150, 250, 8, 6}},
    {kKindRV, IDC_CS_BTN_RV, "RV", {12, 36, 0, 0}},
};

// Types the dimensions into the inputs that each kind has. T and TW fill the four upper and lower
// inputs, KH fills the diameter and wall (D, TF), KV fills only D, and RV fills B and H. Every
// other kind (I, U, L, RH) takes b, h, tf, tw. Entries a kind does not use are never typed.
void TypeDimensions(CDialogDriver& d, const SShot& s)
{
    // QString::number writes the shortest form, so 9.8 becomes "9.8" and 120 becomes "120".
    auto num = [](double v) { return QString::number(v); };
    switch (s.kind)
    {
    case kKindT:
    case kKindTW:
        d.Type(IDC_CS_IN_BO, num(s.dims[0]));
        d.Type(IDC_CS_IN_BU, num(s.dims[1]));
        d.Type(IDC_CS_IN_HO, num(s.dims[2]));
        d.Type(IDC_CS_IN_HU, num(s.dims[3]));
        break;
    case kKindKH:
        d.Type(IDC_CS_IN_D, num(s.dims[0]));
        d.Type(IDC_CS_IN_TF, num(s.dims[1]));
        break;
    case kKindKV:
        d.Type(IDC_CS_IN_D, num(s.dims[0]));
        break;
    case kKindRV:
        d.Type(IDC_CS_IN_B, num(s.dims[0]));
        d.Type(IDC_CS_IN_H, num(s.dims[1]));
        break;
    default:
        d.Type(IDC_CS_IN_B, num(s.dims[0]));
        d.Type(IDC_CS_IN_H, num(s.dims[1]));
        d.Type(IDC_CS_IN_TF, num(s.dims[2]));
        d.Type(IDC_CS_IN_TW, num(s.dims[3]));
        break;
    }
}
} // namespace

// The parameter is the resource set name, so each test runs once in English and once in German.
class SectionScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SectionScreens, SelectionAndShapeDialogsOfEveryKind)
{
    const std::string set = GetParam();
    UseLanguage(set.c_str());
    CTkDatabase::SetDefaultDatabasePath(CatalogueCopy().c_str());
    // The language suffix keeps the English and German pictures apart.
    const QString lang = set == RESOURCE_SET_GERMAN ? "de" : "en";

    CCS_Dlg dlg;
    // Starting with no kind means the first click has to change m_nKind for the check below to
    // pass.
    dlg.m_nKind = kKindUnknown;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            for (const SShot& s : kShots)
            {
                d.Click(s.button);
                EXPECT_EQ(dlg.m_nKind, s.kind);
                // A catalogue class where the kind has one, so that values show.
                if (static_cast<CListBox*>(dlg.GetDlgItem(IDC_CS_CLASS_LIST))->GetCount() > 1)
                    d.SelectListItem(IDC_CS_CLASS_LIST, 1);
                EXPECT_TRUE(d.GrabPng(ScreenPath(QString("selection-%1-%2.png").arg(s.name, lang))));
                // The shape dialog of the kind, with worked dimensions, calculated.
                d.Click(IDC_CS_NEW);
            }
            // Cancelling after the last shape ends the selection dialog, so DoModal returns
            // IDCANCEL.
            d.Click(IDCANCEL);
        });
    // Each IDC_CS_NEW click opens a shape dialog, and these queued handlers take those dialogs in
    // row order. The capture copies s because the handlers run inside DoModal, after this loop has
    // ended.
    for (const SShot& s : kShots)
        script.OnDialog(
            [&, s](CDialogDriver& d)
            {
                TypeDimensions(d, s);
                d.Type(IDC_CS_NAME, "Sample");
                d.Click(IDC_CS_CALCULATION);
                EXPECT_TRUE(d.GrabPng(ScreenPath(QString("shape-%1-%2.png").arg(s.name, lang))));
                d.Click(IDCANCEL);
            });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Any problem the script noted, or any message box a dialog raised, fails the test and is
    // listed.
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join("\n").toStdString();
}

TEST_P(SectionScreens, DesignSuperpositionGroups)
{
    UseLanguage(GetParam());
    const QString lang = std::string(GetParam()) == RESOURCE_SET_GERMAN ? "de" : "en";
    // The three groups get indexes 0, 1 and 2. Group 0 is set as the ULS total and group 2 as the
    // SLS characteristic, so both settings point at existing groups.
    CSystem sys;
    for (const char* name : {"ULS total", "ULS EC5", "SLS characteristic"})
        sys.AddSPGroup(new CSPGroup(&sys, name, 0));
    sys.SetULSTotalSPG(0);
    sys.SetSLSCharacteristicSPG(2);
    CDesignSPG_Dlg dlg;
    dlg.m_pSystem = &sys;
    dlg.m_nShowDesignSPG = 1;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("design-spg-%1.png").arg(lang))));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, SectionScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));
