/*
 * Tests the list, tree, list box, progress, static, tab and bitmap button wrappers inside modal
 * dialogs built from test resources. Each test queues an OnDialog callback on a CUiScript, which
 * runs while DoModal is open. The callback fills controls through the wrappers, drives clicks and
 * selections through the CDialogDriver, and checks both the wrapper state and the notifications
 * the dialog's handlers logged. It closes the dialog with a driven IDOK or IDCANCEL, after which
 * DoModal returns and the script's Problems list shows anything it could not carry out.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Resources.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WindowDC.h"

#include "UiTestSupport.h"

#include <QLabel>
#include <algorithm>
#include <QTreeWidget>

namespace
{
constexpr int IDD_CONTROLS = 9002;
constexpr int IDC_REPORT = 2001;
constexpr int IDC_TREE = 2002;
constexpr int IDC_MULTI = 2003;
constexpr int IDC_DIFFERS = 2004;
constexpr int IDC_PROGRESS = 2005;
constexpr int IDC_PICTURE = 2006;

// Dialog used by most tests; handlers mapped per control id and notification code record list
// changes, tree selections and clicks in the order they arrive.
class CControlsDlg : public CDialog
{
public:
    CControlsDlg() : CDialog(IDD_CONTROLS)
    {
        MapNotify(IDC_REPORT, LVN_ITEMCHANGED, [this](NMHDR* h, LRESULT*) {
            m_changedItems.push_back(reinterpret_cast<NMLISTVIEW*>(h)->iItem);
        });
        MapNotify(IDC_TREE, TVN_SELCHANGED, [this](NMHDR* h, LRESULT*) {
            m_selected = reinterpret_cast<NMTREEVIEW*>(h)->itemNew;
            m_log.push_back("tree changed");
        });
        MapNotify(IDC_REPORT, NM_CLICK, [this](NMHDR*, LRESULT*) {
            // The entry names the row selected at the moment the click is reported, so its order
            // relative to the change notification matters.
            m_log.push_back("list click on " + std::to_string(m_report.GetNextItem(-1, LVNI_SELECTED)));
        });
        MapNotify(IDC_TREE, NM_CLICK, [this](NMHDR*, LRESULT*) {
            m_log.push_back("tree click on " + std::string(m_tree.GetItemText(m_tree.GetSelectedItem()).GetString()));
        });
    }
    // Binds the list and tree wrappers to their controls and moves the check box state both ways.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_REPORT, m_report);
        DDX_Control(pDX, IDC_TREE, m_tree);
        DDX_Check(pDX, IDC_DIFFERS, m_differs);
    }
    CListCtrl m_report;
    CTreeCtrl m_tree;
    // Starts in the third state so the check box shows it until a click changes it.
    int m_differs = BST_INDETERMINATE;
    std::vector<int> m_changedItems;
    // Item given by the last TVN_SELCHANGED, null before any.
    HTREEITEM m_selected = nullptr;
    std::vector<std::string> m_log;
};

class ControlsTest : public ::testing::Test
{
protected:
    // Every test here loads the resource set first, since the dialogs, icons and bitmaps come from
    // it.
    void SetUp() override { LoadTestResources(); }
};
} // namespace

TEST_F(ControlsTest, ReportListColumnsAreDeletedWithTheirTextsAndWidths)
{
    CControlsDlg dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        CListCtrl& list = dlg.m_report;
        list.InsertColumn(0, "", LVCFMT_RIGHT, 0);
        list.InsertColumn(1, "N [kN]", LVCFMT_RIGHT, 82);
        list.InsertColumn(2, "T [kN]", LVCFMT_RIGHT, 69);
        const int row = list.InsertItem(0, "");
        list.SetItemText(row, 1, "1.000");
        list.SetItemText(row, 2, "2.000");
        // Deleting column 1 moves column 2 down to index 1 together with its heading, width and
        // item texts.
        EXPECT_TRUE(list.DeleteColumn(1));
        ASSERT_EQ(list.GetColumnCount(), 2);
        EXPECT_EQ(list.GetColumnHeading(1), CString("T [kN]"));
        EXPECT_EQ(list.GetColumnWidth(1), 69);
        EXPECT_EQ(list.GetItemText(row, 1), CString("2.000"));
        // Only indices 0 and 1 remain, so deleting index 2 fails.
        EXPECT_FALSE(list.DeleteColumn(2));
        while (list.GetColumnCount() > 0)
            list.DeleteColumn(0);
        EXPECT_EQ(list.GetColumnCount(), 0);
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(ControlsTest, ReportListSortsOnTheFirstColumnAndReportsSelection)
{
    CControlsDlg dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        CListCtrl& list = dlg.m_report;
        list.InsertColumn(0, "", LVCFMT_RIGHT, 0);       // hidden first column
        list.InsertColumn(1, "Nr", LVCFMT_RIGHT, 30);
        list.InsertColumn(2, "f [Hz]", LVCFMT_RIGHT, 70);
        EXPECT_EQ(list.GetColumnWidth(0), 0);
        EXPECT_EQ(list.GetColumnWidth(2), 70);
        // Every key is inserted at index 0, yet the rows end up ordered 1, 2, 3: the list sorts on
        // the first column rather than keeping the insert position.
        for (const char* key : {"2", "3", "1"})
        {
            const int i = list.InsertItem(0, key);
            list.SetItemText(i, 1, key);
            list.SetItemData(i, static_cast<DWORD_PTR>(key[0] - '0'));
        }
        ASSERT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(list.GetItemText(0, 1), CString("1"));
        EXPECT_EQ(list.GetItemText(2, 1), CString("3"));
        // Item data moves with its row: row 1 holds key 2.
        EXPECT_EQ(list.GetItemData(1), 2u);
        EXPECT_EQ(list.GetItemText(7, 1), CString());    // missing item: empty
        // Selecting by state sends LVN_ITEMCHANGED, which the dialog logs.
        list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
        EXPECT_FALSE(dlg.m_changedItems.empty());

        CImageList images;
        images.Create(16, 16, 0, 4, 10);
        images.Add(LoadResourceIcon(217));
        dlg.m_tree.SetImageList(&images);
        HTREEITEM root = dlg.m_tree.InsertItem("Structure", 0, 0);
        HTREEITEM a = dlg.m_tree.InsertItem("Load case 1", 0, 0, root);
        HTREEITEM b = dlg.m_tree.InsertItem("Load case 2", 0, 0, root);
        dlg.m_tree.SetItemData(b, 42);
        EXPECT_EQ(dlg.m_tree.GetChildItem(root), a);
        EXPECT_EQ(dlg.m_tree.GetNextSiblingItem(a), b);
        EXPECT_EQ(dlg.m_tree.GetParentItem(b), root);
        EXPECT_EQ(dlg.m_tree.GetCount(), 3);
        dlg.m_tree.SelectItem(b);
        EXPECT_EQ(dlg.m_selected, b);
        EXPECT_EQ(dlg.m_tree.GetItemData(dlg.m_tree.GetSelectedItem()), 42u);
        // An HTREEITEM can be dereferenced as a tree widget item, so the image list's first icon
        // can be read off it directly.
        EXPECT_FALSE(root->icon(0).isNull());

        auto* multi = static_cast<CListBox*>(dlg.GetDlgItem(IDC_MULTI));
        for (const char* s : {"G1", "G2", "G3"})
            multi->AddString(s);
        // SetSel selects by default; passing FALSE clears just that entry and leaves the other.
        multi->SetSel(0);
        multi->SetSel(2);
        EXPECT_EQ(multi->GetSelCount(), 2);
        multi->SetSel(0, FALSE);
        EXPECT_EQ(multi->GetSel(0), 0);
        EXPECT_EQ(multi->GetSel(2), 1);

        EXPECT_EQ(d.GetCheck(IDC_DIFFERS), BST_INDETERMINATE);
        static_cast<CProgressCtrl*>(dlg.GetDlgItem(IDC_PROGRESS))->SetRange32(0, 50);
        static_cast<CProgressCtrl*>(dlg.GetDlgItem(IDC_PROGRESS))->SetPos(20);
        EXPECT_EQ(static_cast<CProgressCtrl*>(dlg.GetDlgItem(IDC_PROGRESS))->GetPos(), 20);
        CBitmap bmp;
        ASSERT_TRUE(bmp.LoadBitmap(311));
        static_cast<CStatic*>(dlg.GetDlgItem(IDC_PICTURE))->SetPixmap(bmp.GetPixmap());
        EXPECT_EQ(qobject_cast<QLabel*>(d.Control(IDC_PICTURE))->pixmap().width(), 40);
        d.Click(IDC_DIFFERS);                                     // a click leaves the third state
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NE(dlg.m_differs, BST_INDETERMINATE);
}

TEST_F(ControlsTest, DriverClicksOnListRowsAndTreeItemsSendTheControlsNotifications)
{
    CControlsDlg dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        CListCtrl& list = dlg.m_report;
        list.InsertColumn(0, "Nr", LVCFMT_RIGHT, 30);
        for (const char* key : {"3", "2", "1"})
            list.InsertItem(0, key);
        dlg.m_changedItems.clear();
        dlg.m_log.clear();

        d.SelectListCtrlRow(IDC_REPORT, 1);
        EXPECT_EQ(dlg.m_changedItems, (std::vector<int>{1}));
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
        EXPECT_EQ(d.FocusedId(), IDC_REPORT);
        d.SelectListCtrlRow(IDC_REPORT, 1);          // the same row again: a click, no change
        d.SelectListCtrlRow(IDC_REPORT, 7);          // no such row: nothing
        EXPECT_EQ(dlg.m_changedItems, (std::vector<int>{1}));
        EXPECT_EQ(dlg.m_log, (std::vector<std::string>{"list click on 1", "list click on 1"}));

        HTREEITEM root = dlg.m_tree.InsertItem("Structure");
        HTREEITEM a = dlg.m_tree.InsertItem("Load case 1", root);
        HTREEITEM b = dlg.m_tree.InsertItem("Load case 2", root);
        // The root is collapsed first, so selecting a child has to expand it to show the child.
        dlg.m_tree.Expand(root, TVE_COLLAPSE);
        dlg.m_log.clear();
        EXPECT_EQ(d.FindTreeItem(IDC_TREE, "Load case 2"), b);
        EXPECT_EQ(d.FindTreeItem(IDC_TREE, "Load case 9"), nullptr);
        d.SelectTreeItem(IDC_TREE, d.FindTreeItem(IDC_TREE, "Load case 2"));
        EXPECT_EQ(dlg.m_selected, b);
        EXPECT_TRUE(root->isExpanded());                  // the clicked item is shown
        d.SelectTreeItem(IDC_TREE, a);
        EXPECT_EQ(dlg.m_selected, a);
        EXPECT_EQ(dlg.m_tree.GetSelectedItem(), a);
        // For each driven tree selection the change notification is logged before the click.
        EXPECT_EQ(dlg.m_log, (std::vector<std::string>{"tree changed", "tree click on Load case 2", "tree changed",
                                                        "tree click on Load case 1"}));
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(ControlsTest, CursorsComeFromTheResourceSetWithTheirHotSpots)
{
    QString error;
    // Cursor resources are looked up by id in the test resource set; the error string stays empty
    // on success.
    const QCursor c = LoadResourceCursor(143, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(c.hotSpot(), QPoint(14, 14));
    EXPECT_EQ(c.pixmap().width(), 32);
    // A missing cursor falls back to the arrow shape and names the file it looked for.
    const QCursor missing = LoadResourceCursor(999, &error);
    EXPECT_EQ(missing.shape(), Qt::ArrowCursor);
    EXPECT_TRUE(error.contains("999.png"));
    EXPECT_EQ(LoadStandardCursor(IDC_CROSS).shape(), Qt::CrossCursor);
}

TEST_F(ControlsTest, StaticAsDrawingAreaTabsAndBitmapButtons)
{
    CControlsDlg dlg;
    int tabChanges = 0;
    dlg.MapNotify(2007, TCN_SELCHANGE, [&](NMHDR*, LRESULT*) { ++tabChanges; });
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // A memory bitmap drawn in pixels and copied onto the static.
        CDC mem;
        mem.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        // A 20 x 10 bitmap, left half yellow and right half red.
        bitmap.CreateCompatibleBitmap(nullptr, 20, 10);
        mem.SelectObject(&bitmap);
        mem.FillSolidRect(CRect(0, 0, 20, 10), RGB(255, 255, 0));
        mem.FillSolidRect(CRect(10, 0, 20, 10), RGB(255, 0, 0));
        SetControlPainter(dlg.GetDlgItem(IDC_PICTURE), [&](CDC& dc) {
            dc.FillSolidRect(CRect(0, 0, 60, 33), RGB(255, 255, 255));
            // Stretching 20 x 10 to 40 x 20 doubles each pixel. Pixel (5,5) comes from source
            // (2,2), yellow, and (30,15) from (15,7), red; (50,25) lies beyond the stretched copy
            // and keeps the white fill.
            dc.StretchBlt(0, 0, 40, 20, &mem, 0, 0, 20, 10);
        });
        const QImage shot = d.Control(IDC_PICTURE)->grab().toImage();
        EXPECT_EQ(shot.pixelColor(5, 5), QColor(255, 255, 0));
        EXPECT_EQ(shot.pixelColor(30, 15), QColor(255, 0, 0));
        EXPECT_EQ(shot.pixelColor(50, 25), QColor(255, 255, 255));

        auto* tabs = static_cast<CTabCtrl*>(dlg.GetDlgItem(2007));
        tabs->InsertItem(0, "Moments");
        tabs->InsertItem(1, "Forces");
        tabs->SetCurSel(1);
        EXPECT_EQ(tabs->GetCurSel(), 1);
        EXPECT_EQ(tabChanges, 0);                              // only the user's change notifies
        d.SelectTab(0);
        EXPECT_EQ(tabChanges, 1);

        CBitmapButton pick;
        pick.Attach(d.Control(2008));
        EXPECT_TRUE(pick.LoadBitmaps(311));
        // Loading an unknown id fails.
        EXPECT_FALSE(pick.LoadBitmaps(999));
        pick.SizeToContent();
        EXPECT_EQ(d.Control(2008)->width(), 46);
        // A static's text colour is set through its palette's window text role.
        dlg.GetDlgItem(IDC_PICTURE)->SetControlTextColor(RGB(255, 0, 0));
        EXPECT_EQ(d.Control(IDC_PICTURE)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(script.Problems().size(), 1);                    // no Cancel button: reported
}

TEST_F(ControlsTest, ListBoxTabStopsPlaceColumns)
{
    CControlsDlg dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* list = static_cast<CListBox*>(dlg.GetDlgItem(IDC_MULTI));
        const int stops[] = {20};                     // 30 pixels
        ASSERT_TRUE(list->SetTabStops(1, stops));
        list->AddString("I\tWWW");
        const QImage shot = d.Control(IDC_MULTI)->grab().toImage();
        // Counts dark pixels, grey below 100, in the first 20 rows between two x bounds.
        const auto darkIn = [&](int x0, int x1) {
            int n = 0;
            for (int y = 0; y < 20; ++y)
                for (int x = x0; x < x1; ++x)
                    n += qGray(shot.pixel(x, y)) < 100;
            return n;
        };
        // "I" is narrow, so the gap up to the tab stop stays empty.
        EXPECT_EQ(darkIn(12, 29), 0);                 // nothing between the columns
        EXPECT_GT(darkIn(30, 45), 10);                // the second column at its stop
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty());
}

// A picture static names its icon or bitmap in the template; a bitmap button
// swaps face and pressed pictures when loaded again; an edit becomes
// read-only at run time.
TEST_F(ControlsTest, PicturesBitmapButtonSwapAndReadOnlyEdit)
{
    CDialog dlg(9105);
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // For each static in the template: its id, its picture id, and whether a picture is shown;
        // zero means no picture.
        const struct
        {
            int id;
            UINT picture;
            bool shown;
        } statics[] = {{2101, 217, true}, {2102, 311, true}, {2103, 0, false}, {2104, 0, false}};
        for (const auto& s : statics)
        {
            auto* label = qobject_cast<QLabel*>(d.Control(s.id));
            ASSERT_NE(label, nullptr) << s.id;
            EXPECT_EQ(CStatic(label).GetPictureId(), s.picture) << s.id;
            EXPECT_EQ(!label->pixmap().isNull(), s.shown) << s.id;
            // A picture static shows no text, even when it has no picture.
            EXPECT_TRUE(label->text().isEmpty()) << s.id;
        }
        // Icon 217 of the test set is 16 pixels wide: drawn no larger than it is.
        EXPECT_EQ(qobject_cast<QLabel*>(d.Control(2101))->pixmap().width(), 16);
        // The control is larger than 16 pixels in dialog units, so an icon drawn at 16 pixels
        // shows it was not stretched to fill the control.
        EXPECT_LT(16, std::min(DialogUnitsX(16), DialogUnitsY(16)));

        CBitmapButton button(d.Control(2105));
        // Before any load the face id is zero.
        EXPECT_EQ(button.GetFaceId(), 0u);
        ASSERT_TRUE(button.LoadBitmaps(311, 312));
        EXPECT_EQ(button.GetFaceId(), 311u);
        EXPECT_EQ(button.GetPressedId(), 312u);
        // Loading again with the ids swapped replaces both pictures.
        ASSERT_TRUE(button.LoadBitmaps(312, 311));
        EXPECT_EQ(button.GetFaceId(), 312u);
        EXPECT_EQ(button.GetPressedId(), 311u);
        int clicks = 0;
        dlg.MapCommand(2105, BN_CLICKED, [&] { ++clicks; });
        d.Click(2105);
        EXPECT_EQ(clicks, 1); // swapping the pictures keeps the button's command

        // Read-only can be turned on and back off at run time.
        EXPECT_FALSE(d.IsReadOnly(2106));
        static_cast<CEdit*>(dlg.GetDlgItem(2106))->SetReadOnly(TRUE);
        EXPECT_TRUE(d.IsReadOnly(2106));
        static_cast<CEdit*>(dlg.GetDlgItem(2106))->SetReadOnly(FALSE);
        EXPECT_FALSE(d.IsReadOnly(2106));
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty());
}
