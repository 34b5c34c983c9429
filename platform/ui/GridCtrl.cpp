/*
 * Backs CGridCtrl with a QTableWidget subclass whose optional single fixed row lives in the
 * horizontal header items, so grid row numbers count that row and table rows start after it. Each
 * cell keeps its text in the display role and its format, data, type, combo options and combo
 * style in the user roles below. The delegate makes the editors, writes text back and marks the
 * edited cell. Once the editor is closed, the widget sends GVN_ENDLABELEDIT to the owner. Every
 * CGridCtrl method finds the widget with Grid() and answers FALSE, 0 or nothing when m_widget is
 * not a grid.
 */
#include "platform/ui/GridCtrl.h"

#include "platform/ui/Gdi.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace
{
// Cell state beside the text (Qt::DisplayRole).
constexpr int kFormatRole = Qt::UserRole + 1;
// Holds the caller's LPARAM as a qlonglong.
constexpr int kDataRole = Qt::UserRole + 2;
// GVCT_TEXT or GVCT_COMBO; every new data item starts as GVCT_TEXT.
constexpr int kTypeRole = Qt::UserRole + 3;
// The combo's choices as a QStringList, shown in the order given.
constexpr int kOptionsRole = Qt::UserRole + 4;
// CBS_DROPDOWN or CBS_DROPDOWNLIST; SetCellType sets CBS_DROPDOWN when a cell first becomes a
// combo and has no style yet.
constexpr int kStyleRole = Qt::UserRole + 5;

// Qt alignment and text flags of a cell format.
int AlignmentOf(UINT format)
{
    // DT_CENTER is tested before DT_RIGHT, so a format with both centres. DT_LEFT is zero and
    // falls to the last case; e.g. DT_RIGHT | DT_VCENTER (0x0006) gives AlignRight | AlignVCenter.
    int a = (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    a |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    // The header draws its labels with these flags; a data cell wraps
    // through the delegate's option instead.
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE))
        a |= Qt::TextWordWrap;
    return a;
}

// Declared ahead because the delegate keeps a pointer to it, and setModelData is defined only
// after the class is complete.
class CGridWidget;

// Editors of the cells and the end-of-edit report.
class CGridDelegate : public QStyledItemDelegate
{
public:
    explicit CGridDelegate(CGridWidget* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // Text cells get the base class's default editor, which setModelData below reads as a
        // QLineEdit.
        if (index.data(kTypeRole).toInt() != GVCT_COMBO)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        // Only CBS_DROPDOWNLIST gives a pick-only combo; any other stored style lets the user
        // type.
        combo->setEditable(index.data(kStyleRole).toUInt() != CBS_DROPDOWNLIST);
        // Typed text becomes the cell's text but is never added to the option list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(index.data(kOptionsRole).toStringList());
        // The keys typed into an editable combo go to its line edit, which
        // does not pass Enter and Escape on to the combo's filters.
        if (combo->lineEdit() != nullptr)
            combo->lineEdit()->installEventFilter(const_cast<CGridDelegate*>(this));
        // Choosing from the list ends the edit, as the user meant that choice.
        connect(combo, &QComboBox::activated, this,
                [this, combo]
                {
                    // createEditor is const, but emitting signals needs a non-const object.
                    auto* self = const_cast<CGridDelegate*>(this);
                    emit self->commitData(combo);
                    emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
                });
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
        {
            const QString text = index.data(Qt::DisplayRole).toString();
            // A text that is not among the options gives -1, which leaves nothing selected; an
            // editable combo then still shows the cell's text through setEditText.
            const int at = combo->findText(text, Qt::MatchExactly);
            combo->setCurrentIndex(at);
            if (combo->isEditable())
                combo->setEditText(text);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Sets wrapping and eliding per cell from its stored DT_ format, overriding the table's
    // setWordWrap(false) where DT_WORDBREAK asks for it.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const UINT format = index.data(kFormatRole).toUInt();
        if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE))
            option->features |= QStyleOptionViewItem::WrapText;
        else
            option->features &= ~QStyleOptionViewItem::WrapText;
        option->textElideMode = (format & DT_END_ELLIPSIS) ? Qt::ElideRight : Qt::ElideNone;
    }

protected:
    // Enter takes the text at once; the table's own handling would take it
    // later and let the key reach the dialog's default button first. In a
    // combo the keys arrive at its line edit: they end the combo's edit.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // For a key in a combo's line edit, the combo is the editor the view knows, so commit and
        // close are sent for the combo rather than for the line edit.
        auto* editor = qobject_cast<QWidget*>(object);
        auto* line = qobject_cast<QLineEdit*>(object);
        const bool inCombo = line != nullptr && qobject_cast<QComboBox*>(line->parentWidget()) != nullptr;
        if (inCombo)
            editor = line->parentWidget();
        if (editor != nullptr && event->type() == QEvent::KeyPress)
        {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
            {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return true;
            }
            // Escape closes without committing, so setModelData is not called, the cell keeps its
            // old text and ReportEndOfEdit sends nothing.
            if (key == Qt::Key_Escape && inCombo)
            {
                emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
                return true;
            }
        }
        // The line edit is not an editor the view registered, so its other events skip the base
        // filter's editor handling.
        if (inCombo)
            return false;
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // The grid that owns this delegate; setModelData uses it to mark the committed cell.
    CGridWidget* m_grid;
};

class CGridWidget : public QTableWidget
{
public:
    CGridWidget(QWidget* parent, CWnd* owner, int id) : QTableWidget(parent), m_owner(owner), m_id(id)
    {
        // The grid is the delegate's QObject parent and so deletes it.
        auto* delegate = new CGridDelegate(this);
        setItemDelegate(delegate);
        // Column widths are pixels laid out for the small sans-serif dialog
        // font of the kit (8 points): the grid draws in a font of that size
        // with Arial's metrics, whatever the desktop's font.
        QFont small = font();
        small.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        small.setPointSize(8);
        setFont(small);
        horizontalHeader()->setFont(small);
        // Both headers start hidden; SetFixedRows shows the horizontal one only when there is a
        // fixed row.
        verticalHeader()->hide();
        horizontalHeader()->hide();
        horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        horizontalHeader()->setHighlightSections(false);
        setWordWrap(false);
        setSelectionMode(QAbstractItemView::SingleSelection);
        // Tab leaves the grid for the next dialog control instead of moving between cells.
        setTabKeyNavigation(false);
        SetEditable(true);
        // Connected after the table's own slot: the editor is released
        // before the owner hears of the edit.
        connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this] { ReportEndOfEdit(); });
    }

    // 0 or 1: SetFixedRowCount rejects more, and SetRowCount can only lower it.
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int rows)
    {
        m_fixedRows = rows;
        // The header is the fixed row, so it shows exactly when that row exists.
        horizontalHeader()->setVisible(rows == 1);
    }
    bool Editable() const { return m_editable; }
    void SetEditable(bool on)
    {
        m_editable = on;
        setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                 QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
    }

    // Every cell of the table gets an item, so that a cell has a place for
    // its state from the start.
    void FillItems()
    {
        // Only empty slots are filled, so this can run after any resize without replacing existing
        // cells. Header items are made only while there is a fixed row.
        for (int c = 0; c < columnCount(); ++c)
        {
            if (m_fixedRows == 1 && horizontalHeaderItem(c) == nullptr)
                setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
            for (int r = 0; r < rowCount(); ++r)
                if (item(r, c) == nullptr)
                    setItem(r, c, NewDataItem());
        }
    }
    // Static so that SetFixedRowCount can build data items outside the widget.
    static QTableWidgetItem* NewDataItem()
    {
        auto* it = new QTableWidgetItem(QString());
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        it->setData(kTypeRole, GVCT_TEXT);
        return it;
    }

    // The item of a grid cell: the header item for the fixed row.
    QTableWidgetItem* Cell(int row, int col) const
    {
        // Rows are in grid numbering. With one fixed row, row 0 is the header item of col and row
        // 3 is table row 2. A row past the end gets nullptr from item().
        if (col < 0 || col >= columnCount() || row < 0)
            return nullptr;
        if (row < m_fixedRows)
            return horizontalHeaderItem(col);
        return item(row - m_fixedRows, col);
    }

    void MarkCommitted(const QModelIndex& index) { m_committed = index; }

private:
    // Only edits that went through setModelData are reported. The persistent index follows row
    // inserts and goes invalid if its row is removed, and in that case nothing is sent.
    void ReportEndOfEdit()
    {
        if (!m_committed.isValid())
            return;
        NM_GRIDVIEW nm;
        // Back to grid numbering: table row 2 under a fixed row reports iRow 3.
        nm.iRow = m_committed.row() + m_fixedRows;
        nm.iColumn = m_committed.column();
        // Cleared before sending, so a close reached from inside the owner's handler does not
        // report the same edit again.
        m_committed = QPersistentModelIndex();
        if (m_owner != nullptr)
            m_owner->SendNotify(static_cast<UINT>(m_id), GVN_ENDLABELEDIT, &nm.hdr);
    }

    CWnd* m_owner;
    int m_id;
    int m_fixedRows = 0;
    bool m_editable = true;
    QPersistentModelIndex m_committed;
};

CGridDelegate::CGridDelegate(CGridWidget* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

void CGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Combos and line edits store their plain text. Any other editor goes through the base class,
    // and its result is read back as text so that the display role is set the same way.
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        text = combo->currentText();
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        text = line->text();
    else
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        text = index.data(Qt::DisplayRole).toString();
    }
    model->setData(index, text, Qt::DisplayRole);
    // Lets the closeEditor handler know an edit was committed and which cell it changed.
    m_grid->MarkCommitted(index);
}

// Gives nullptr when m_widget is null or is not a grid, which every CGridCtrl method checks.
CGridWidget* Grid(QWidget* w)
{
    return dynamic_cast<CGridWidget*>(w);
}
} // namespace

QWidget* CreateGridWidget(QWidget* parent, CWnd* owner, int id)
{
    return new CGridWidget(parent, owner, id);
}

QTableWidget* CGridCtrl::GetTable() const
{
    return Grid(m_widget);
}

// clear() deletes the data and header items, but the fixed-row count stays. A later SetColumnCount
// then refills header items through FillItems.
BOOL CGridCtrl::DeleteAllItems()
{
    CGridWidget* g = Grid(m_widget);
    if (!g)
        return FALSE;
    g->clear();
    g->setRowCount(0);
    g->setColumnCount(0);
    return TRUE;
}

// rows counts the fixed row too: with one fixed row, rows 5 gives 4 table rows. rows 0 drops the
// fixed row and hides the header.
BOOL CGridCtrl::SetRowCount(int rows)
{
    CGridWidget* g = Grid(m_widget);
    if (!g || rows < 0)
        return FALSE;
    if (rows < g->FixedRows())
        g->SetFixedRows(rows);
    g->setRowCount(rows - g->FixedRows());
    g->FillItems();
    return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int columns)
{
    CGridWidget* g = Grid(m_widget);
    if (!g || columns < 0)
        return FALSE;
    g->setColumnCount(columns);
    g->FillItems();
    return TRUE;
}

// Only 0 or 1 fixed rows are supported; asking for the current count changes nothing.
BOOL CGridCtrl::SetFixedRowCount(int rows)
{
    CGridWidget* g = Grid(m_widget);
    if (!g || rows < 0 || rows > 1)
        return FALSE;
    if (rows == g->FixedRows())
        return TRUE;
    if (rows == 1)
    {
        // The first data row becomes the header row; with none the grid
        // gains a row.
        if (g->rowCount() > 0)
        {
            // takeItem hands the item over, so the first data row's cells become the header cells;
            // the emptied row is then removed. With 3 rows the total stays 3, while an empty grid
            // goes from 0 to 1.
            for (int c = 0; c < g->columnCount(); ++c)
                g->setHorizontalHeaderItem(c, g->takeItem(0, c));
            g->removeRow(0);
        }
        g->SetFixedRows(1);
    }
    else
    {
        g->insertRow(0);
        for (int c = 0; c < g->columnCount(); ++c)
        {
            // The header item is released to the caller, so its text, format, data and alignment
            // are copied into a new data item and the header item is deleted. Type, options and
            // combo style are not copied, and a cell in the fixed row cannot hold them anyway.
            QTableWidgetItem* header = g->takeHorizontalHeaderItem(c);
            QTableWidgetItem* cell = CGridWidget::NewDataItem();
            if (header != nullptr)
            {
                cell->setText(header->text());
                cell->setData(kFormatRole, header->data(kFormatRole));
                cell->setData(kDataRole, header->data(kDataRole));
                cell->setData(Qt::TextAlignmentRole, header->data(Qt::TextAlignmentRole));
                delete header;
            }
            g->setItem(0, c, cell);
        }
        g->SetFixedRows(0);
    }
    g->FillItems();
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int columns)
{
    // Fixed columns are not supported; only 0 succeeds.
    return Grid(m_widget) != nullptr && columns == 0 ? TRUE : FALSE;
}

int CGridCtrl::GetRowCount() const
{
    CGridWidget* g = Grid(m_widget);
    return g ? g->rowCount() + g->FixedRows() : 0;
}

int CGridCtrl::GetColumnCount() const
{
    CGridWidget* g = Grid(m_widget);
    return g ? g->columnCount() : 0;
}

int CGridCtrl::GetFixedRowCount() const
{
    CGridWidget* g = Grid(m_widget);
    return g ? g->FixedRows() : 0;
}

// before out of range appends; a position inside the fixed row fails. With one fixed row and 4
// rows, before -1 gives grid row 4, which is table row 3. heading goes into column 0, and the grid
// row is returned.
int CGridCtrl::InsertRow(const CString& heading, int before)
{
    CGridWidget* g = Grid(m_widget);
    if (!g || g->columnCount() == 0)
        return -1;
    const int rows = GetRowCount();
    int at = before < 0 || before >= rows ? rows : before;
    if (at < g->FixedRows())
        return -1;
    g->insertRow(at - g->FixedRows());
    g->FillItems();
    SetItemText(at, 0, heading);
    return at;
}

// Through Cell this also sets the label of the fixed row.
BOOL CGridCtrl::SetItemText(int row, int col, const CString& text)
{
    CGridWidget* g = Grid(m_widget);
    QTableWidgetItem* it = g ? g->Cell(row, col) : nullptr;
    if (!it)
        return FALSE;
    it->setText(ToQString(text));
    return TRUE;
}

CString CGridCtrl::GetItemText(int row, int col) const
{
    CGridWidget* g = Grid(m_widget);
    QTableWidgetItem* it = g ? g->Cell(row, col) : nullptr;
    return it ? FromQString(it->text()) : CString();
}

BOOL CGridCtrl::SetItemFormat(int row, int col, UINT format)
{
    CGridWidget* g = Grid(m_widget);
    QTableWidgetItem* it = g ? g->Cell(row, col) : nullptr;
    if (!it)
        return FALSE;
    // The raw format is kept for GetItemFormat, the delegate's wrap and elide and AutoSizeRows.
    // The alignment role is what places the text.
    it->setData(kFormatRole, format);
    it->setData(Qt::TextAlignmentRole, AlignmentOf(format));
    return TRUE;
}

UINT CGridCtrl::GetItemFormat(int row, int col) const
{
    CGridWidget* g = Grid(m_widget);
    QTableWidgetItem* it = g ? g->Cell(row, col) : nullptr;
    return it ? it->data(kFormatRole).toUInt() : 0;
}

BOOL CGridCtrl::SetItemData(int row, int col, LPARAM data)
{
    CGridWidget* g = Grid(m_widget);
    QTableWidgetItem* it = g ? g->Cell(row, col) : nullptr;
    if (!it)
        return FALSE;
    it->setData(kDataRole, static_cast<qlonglong>(data));
    return TRUE;
}

LPARAM CGridCtrl::GetItemData(int row, int col) const
{
    CGridWidget* g = Grid(m_widget);
    QTableWidgetItem* it = g ? g->Cell(row, col) : nullptr;
    return it ? static_cast<LPARAM>(it->data(kDataRole).toLongLong()) : 0;
}

BOOL CGridCtrl::SetCellType(int row, int col, int type)
{
    CGridWidget* g = Grid(m_widget);
    // Cells of the fixed row cannot become combos, and only the two known types are accepted.
    if (!g || row < g->FixedRows() || (type != GVCT_TEXT && type != GVCT_COMBO))
        return FALSE;
    QTableWidgetItem* it = g->Cell(row, col);
    if (!it)
        return FALSE;
    it->setData(kTypeRole, type);
    // A style set earlier survives when the type is set again.
    if (type == GVCT_COMBO && !it->data(kStyleRole).isValid())
        it->setData(kStyleRole, static_cast<uint>(CBS_DROPDOWN));
    return TRUE;
}

int CGridCtrl::GetCellType(int row, int col) const
{
    CGridWidget* g = Grid(m_widget);
    QTableWidgetItem* it = g ? g->Cell(row, col) : nullptr;
    return it ? it->data(kTypeRole).toInt() : GVCT_TEXT;
}

BOOL CGridCtrl::SetCellOptions(int row, int col, const CStringArray& options)
{
    // GetCellType answers GVCT_TEXT when there is no grid or no cell, so passing this check means
    // the cell below exists.
    if (GetCellType(row, col) != GVCT_COMBO)
        return FALSE;
    QStringList list;
    for (INT_PTR i = 0; i < options.GetSize(); ++i)
        list << ToQString(options.GetAt(i));
    Grid(m_widget)->Cell(row, col)->setData(kOptionsRole, list);
    return TRUE;
}

BOOL CGridCtrl::GetCellOptions(int row, int col, CStringArray& options) const
{
    // Emptied first, so a failed call leaves an empty array.
    options.RemoveAll();
    if (GetCellType(row, col) != GVCT_COMBO)
        return FALSE;
    for (const QString& s : Grid(m_widget)->Cell(row, col)->data(kOptionsRole).toStringList())
        options.Add(FromQString(s));
    return TRUE;
}

BOOL CGridCtrl::SetCellComboStyle(int row, int col, DWORD style)
{
    if (GetCellType(row, col) != GVCT_COMBO || (style != CBS_DROPDOWN && style != CBS_DROPDOWNLIST))
        return FALSE;
    Grid(m_widget)->Cell(row, col)->setData(kStyleRole, static_cast<uint>(style));
    return TRUE;
}

DWORD CGridCtrl::GetCellComboStyle(int row, int col) const
{
    if (GetCellType(row, col) != GVCT_COMBO)
        return 0;
    return Grid(m_widget)->Cell(row, col)->data(kStyleRole).toUInt();
}

void CGridCtrl::SetEditable(BOOL editable)
{
    if (CGridWidget* g = Grid(m_widget))
        g->SetEditable(editable != FALSE);
}

BOOL CGridCtrl::IsEditable() const
{
    CGridWidget* g = Grid(m_widget);
    return g && g->Editable() ? TRUE : FALSE;
}

BOOL CGridCtrl::SetColumnWidth(int col, int width)
{
    CGridWidget* g = Grid(m_widget);
    // width is in pixels and is passed straight to the table.
    if (!g || col < 0 || col >= g->columnCount() || width < 0)
        return FALSE;
    g->setColumnWidth(col, width);
    return TRUE;
}

int CGridCtrl::GetColumnWidth(int col) const
{
    CGridWidget* g = Grid(m_widget);
    return g && col >= 0 && col < g->columnCount() ? g->columnWidth(col) : 0;
}

void CGridCtrl::RedrawColumn(int col)
{
    CGridWidget* g = Grid(m_widget);
    if (!g || col < 0 || col >= g->columnCount())
        return;
    // Repaints the whole table and header, not just column col; col is only range-checked.
    g->viewport()->update();
    g->horizontalHeader()->viewport()->update();
}

void CGridCtrl::AutoSizeRows()
{
    CGridWidget* g = Grid(m_widget);
    if (!g)
        return;
    // Data rows take their height from the contents. The header row is measured separately below
    // and then held at a fixed height.
    g->resizeRowsToContents();
    if (g->FixedRows() == 1)
    {
        // The header's height: the tallest label at its column's width.
        QHeaderView* h = g->horizontalHeader();
        int height = h->sizeHint().height();
        const QFontMetrics fm(h->font());
        for (int c = 0; c < g->columnCount(); ++c)
            if (QTableWidgetItem* it = g->horizontalHeaderItem(c))
            {
                // Each label is wrapped to its column width less 8 pixels, at least 1, and gets 8
                // pixels of margin. A label 26 pixels tall makes the header at least 34, and the
                // header never goes below its own size hint.
                const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, g->columnWidth(c) - 8), 10000),
                                                AlignmentOf(it->data(kFormatRole).toUInt()), it->text());
                height = std::max(height, r.height() + 8);
            }
        h->setFixedHeight(height);
    }
}

int CGridCtrl::GetRowHeight(int row) const
{
    CGridWidget* g = Grid(m_widget);
    if (!g || row < 0 || row >= GetRowCount())
        return 0;
    // The fixed row's height is the header's current height.
    if (row < g->FixedRows())
        return g->horizontalHeader()->height();
    return g->rowHeight(row - g->FixedRows());
}
