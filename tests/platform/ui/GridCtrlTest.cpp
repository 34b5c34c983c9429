// The grid control: its header row, typed cells with item data and options,
// column widths, row heights, and the end-of-edit notification that comes
// after the cell holds its new text.

#include "platform/ui/GridCtrl.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/TestDriver.h"

#include "UiTestSupport.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

#include <string>
#include <vector>

namespace
{
constexpr int IDD_GRID = 9106;
constexpr int IDC_GRID = 3001;

// A dialog with one grid: a header row, three columns, `rows` data rows
// named "r1", "r2", …; the second column a combo cell offering "a", "b", "c".
class CGridDlg : public CDialog
{
public:
    explicit CGridDlg(int rows = 2) : CDialog(IDD_GRID), m_rows(rows)
    {
        MapNotify(IDC_GRID, GVN_ENDLABELEDIT,
                  [this](NMHDR* h, LRESULT*)
                  {
                      const auto* nm = reinterpret_cast<NM_GRIDVIEW*>(h);
                      // What the handler sees: the cell's text at the time of the notification.
                      m_edits.push_back(std::to_string(nm->iRow) + "," + std::to_string(nm->iColumn) + "=" +
                                        m_grid.GetItemText(nm->iRow, nm->iColumn).GetString());
                      if (m_refillOnEdit)
                          Fill();
                  });
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        Fill();
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_GRID, m_grid); }

    void Fill()
    {
        m_grid.DeleteAllItems();
        m_grid.SetRowCount(1);
        m_grid.SetFixedRowCount(1);
        m_grid.SetColumnCount(3);
        for (int c = 0; c < 3; ++c)
            m_grid.SetItemText(0, c, CString::Formatted("Col %d", c));
        CStringArray options;
        for (const char* o : {"a", "b", "c"})
            options.Add(o);
        for (int i = 1; i <= m_rows; ++i)
        {
            const int row = m_grid.InsertRow(CString::Formatted("r%d", i));
            m_grid.SetItemData(row, 0, 100 + i);
            m_grid.SetItemText(row, 1, "a");
            m_grid.SetCellType(row, 1, GVCT_COMBO);
            m_grid.SetCellOptions(row, 1, options);
        }
    }

    CGridCtrl m_grid;
    int m_rows;
    bool m_refillOnEdit = false;
    std::vector<std::string> m_edits;
};

class GridCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override { LoadTestResources(); }
};
} // namespace

TEST_F(GridCtrlTest, HeaderRowCellsItemDataAndMissingCells)
{
    CGridDlg dlg(2);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            CGridCtrl& g = dlg.m_grid;
            EXPECT_EQ(g.GetRowCount(), 3);
            EXPECT_EQ(g.GetFixedRowCount(), 1);
            EXPECT_EQ(g.GetColumnCount(), 3);
            // The header row is the table's header, not a data row.
            EXPECT_EQ(g.GetTable()->rowCount(), 2);
            EXPECT_TRUE(g.GetTable()->horizontalHeader()->isVisible());
            EXPECT_EQ(g.GetItemText(0, 2), CString("Col 2"));
            EXPECT_EQ(g.GetItemText(2, 0), CString("r2"));
            EXPECT_EQ(g.GetItemData(2, 0), 102);
            // A new row at the end gets the next index.
            EXPECT_EQ(g.InsertRow("r3"), 3);
            EXPECT_EQ(g.GetRowCount(), 4);
            // Missing cells: empty text, data 0, setters refused.
            for (auto [row, col] : {std::pair{9, 0}, std::pair{1, 3}, std::pair{-1, 0}})
            {
                EXPECT_EQ(g.GetItemText(row, col), CString());
                EXPECT_EQ(g.GetItemData(row, col), 0);
                EXPECT_FALSE(g.SetItemText(row, col, "x"));
                EXPECT_FALSE(g.SetItemData(row, col, 5));
            }
            // Only one fixed row and no fixed column are offered.
            EXPECT_FALSE(g.SetFixedRowCount(2));
            EXPECT_FALSE(g.SetFixedColumnCount(1));
            EXPECT_TRUE(g.SetFixedColumnCount(0));
            d.Click(IDOK);
        });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(GridCtrlTest, CellTypesFormatsAndOptions)
{
    CGridDlg dlg(1);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            CGridCtrl& g = dlg.m_grid;
            // The header row keeps the text type.
            EXPECT_FALSE(g.SetCellType(0, 1, GVCT_COMBO));
            EXPECT_EQ(g.GetCellType(0, 1), GVCT_TEXT);
            EXPECT_FALSE(g.SetCellType(1, 0, 7));
            EXPECT_EQ(g.GetCellType(1, 1), GVCT_COMBO);
            EXPECT_EQ(g.GetCellComboStyle(1, 1), CBS_DROPDOWN);
            CStringArray options;
            EXPECT_TRUE(g.GetCellOptions(1, 1, options));
            ASSERT_EQ(options.GetSize(), 3);
            EXPECT_EQ(options.GetAt(2), CString("c"));
            // A text cell has no options.
            EXPECT_FALSE(g.SetCellOptions(1, 0, options));
            EXPECT_FALSE(g.GetCellOptions(1, 0, options));
            EXPECT_EQ(options.GetSize(), 0);
            const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
            EXPECT_TRUE(g.SetItemFormat(1, 2, format));
            EXPECT_EQ(g.GetItemFormat(1, 2), format);
            EXPECT_EQ(g.GetTable()->item(0, 2)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
            // The open combo offers the cell's options.
            ASSERT_TRUE(d.ChooseGridOption(IDC_GRID, 1, 1, 2));
            EXPECT_EQ(g.GetItemText(1, 1), CString("c"));
            d.Click(IDOK);
        });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(GridCtrlTest, ColumnWidthsRefuseNegatives)
{
    struct Case
    {
        int width;
        bool accepted;
        int after;
    } cases[] = {{80, true, 80}, {0, true, 0}, {-1, false, 55}, {-2147483647, false, 55}};
    CGridDlg dlg(1);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            CGridCtrl& g = dlg.m_grid;
            for (const Case& c : cases)
            {
                ASSERT_TRUE(g.SetColumnWidth(1, 55));
                EXPECT_EQ(g.SetColumnWidth(1, c.width) != FALSE, c.accepted) << c.width;
                EXPECT_EQ(g.GetColumnWidth(1), c.after) << c.width;
            }
            EXPECT_FALSE(g.SetColumnWidth(3, 10));
            d.Click(IDOK);
        });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(GridCtrlTest, AutoSizeRowsFitsAWrappedHeader)
{
    CGridDlg dlg(1);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            CGridCtrl& g = dlg.m_grid;
            g.SetColumnWidth(0, 40);
            g.SetItemFormat(0, 0, DT_CENTER | DT_WORDBREAK);
            g.AutoSizeRows();
            const int oneLine = g.GetRowHeight(0);
            g.SetItemText(0, 0, "Schnittkräfte und Sicherheit");
            g.AutoSizeRows();
            EXPECT_GT(g.GetRowHeight(0), oneLine);
            EXPECT_GT(g.GetRowHeight(1), 0);
            d.Click(IDOK);
        });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

// The owner hears of an edit once the cell holds the new text, for text and
// combo cells alike (a typed text outside the options included), and may
// rebuild the grid from its handler.
TEST_F(GridCtrlTest, EndOfEditComesAfterTheCellHoldsItsText)
{
    for (bool refill : {false, true})
    {
        CGridDlg dlg(2);
        dlg.m_refillOnEdit = refill;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_TRUE(d.EditGridCell(IDC_GRID, 2, 0, "beam"));
                // Enter ends the edit at once and does not reach the default button.
                EXPECT_EQ(dlg.m_edits.size(), 1u);
                EXPECT_TRUE(d.EditGridCell(IDC_GRID, 1, 1, "zz"));
                EXPECT_EQ(dlg.m_edits.size(), 2u);
                EXPECT_TRUE(d.IsOpen());
                EXPECT_TRUE(d.ChooseGridOption(IDC_GRID, 2, 1, 1));
                // The header row is not edited.
                EXPECT_FALSE(d.EditGridCell(IDC_GRID, 0, 0, "x"));
                EXPECT_TRUE(d.IsOpen());
                d.Click(IDOK);
            });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        const std::vector<std::string> expected = {"2,0=beam", "1,1=zz", "2,1=b"};
        EXPECT_EQ(dlg.m_edits, expected) << "refill " << refill;
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
}

TEST_F(GridCtrlTest, ReadOnlyGridOpensNoEditor)
{
    CGridDlg dlg(1);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            dlg.m_grid.SetEditable(FALSE);
            EXPECT_FALSE(dlg.m_grid.IsEditable());
            EXPECT_FALSE(d.EditGridCell(IDC_GRID, 1, 0, "x"));
            EXPECT_EQ(dlg.m_grid.GetItemText(1, 0), CString("r1"));
            d.Click(IDOK);
        });
    dlg.DoModal();
    EXPECT_TRUE(dlg.m_edits.empty());
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}
