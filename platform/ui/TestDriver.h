#pragma once
// Driving dialogs from tests, on Qt's offscreen platform. A CUiScript, while
// it lives, installs the Qt UI services and receives every modal window: each
// modal dialog, message box and file dialog is handed to the next step of the
// script, in order. A dialog step gets a CDialogDriver to type into fields,
// click buttons and read controls by id; message boxes and file dialogs are
// answered by the script's queued answers. A window that comes without a
// matching step, or a dialog that its step left open, is closed with Cancel
// and listed in Problems(), so a test fails instead of hanging.
//
//     CUiScript script;
//     script.OnDialog([](CDialogDriver& d) {
//         d.Type(IDC_LENGTH, "abc");
//         d.Click(IDOK);                    // refused: a message box comes
//         EXPECT_EQ(d.FocusedId(), IDC_LENGTH);
//         d.Type(IDC_LENGTH, "2,5");
//         d.Click(IDOK);
//     });
//     script.AnswerMessageBox(IDOK);
//     EXPECT_EQ(dlg.DoModal(), IDOK);

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/Modal.h"
#include "platform/ui/QtUiServices.h"

#include <QPixmap>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

class CDialogDriver
{
public:
    // `dialog`: a dialog or a property sheet (its pages' controls included).
    explicit CDialogDriver(CWnd& dialog) : m_dialog(dialog) {}

    CWnd& Dialog() const { return m_dialog; }
    bool IsOpen() const;
    QWidget* Control(int id) const;

    // Gives the field the focus (its predecessor loses it) and replaces its
    // text, as typing would.
    void Type(int id, const QString& text);
    QString Text(int id) const;
    void Click(int id);
    int GetCheck(int id) const;
    void SelectComboItem(int id, int index);
    void SelectListItem(int id, int index);
    // A click on a row of a report list view: the row becomes the selected
    // one (LVN_ITEMCHANGED, when it was not selected already), then the
    // click itself is told (NM_CLICK).
    void SelectListCtrlRow(int id, int row);
    // A click on an item of a tree view: it becomes the selected one
    // (TVN_SELCHANGED, when it was not selected already), then NM_CLICK.
    void SelectTreeItem(int id, HTREEITEM item);
    // The first item, depth first, whose text is `text`; nullptr when none.
    HTREEITEM FindTreeItem(int id, const QString& text) const;
    // Edits a cell of a grid control (row counted with the header row) as a
    // user would: opens the cell's editor, replaces its text and presses
    // Enter. False when the cell offers no editor.
    bool EditGridCell(int id, int row, int col, const QString& text);
    // Opens a combo cell's editor and chooses the option from its list.
    bool ChooseGridOption(int id, int row, int col, int option);
    // Clicks on the up arrow of a spin `steps` times, or on its down arrow
    // -`steps` times; each click asks the dialog first (UDN_DELTAPOS).
    void StepSpin(int id, int steps);
    void Focus(int id);
    // Clicks the tab of a property sheet's page.
    void SelectTab(int index);
    // Id of the control with the focus; 0 when none.
    int FocusedId() const;
    bool IsEnabled(int id) const;
    // An edit field that takes no typing (read-only from its template or switched at run time).
    bool IsReadOnly(int id) const;
    bool IsVisible(int id) const;
    void PressEnter();
    void PressEscape();
    bool GrabPng(const QString& path) const;

private:
    CWnd& m_dialog;
};

// A context menu handed to a script step: its entries as they would be
// shown, and the choice of one.
class CMenuDriver
{
public:
    explicit CMenuDriver(SModalWindow& window) : m_window(window) {}

    // Command ids of the entries in order (separators left out; entries of
    // sub-menus follow their popup).
    std::vector<UINT> Ids() const;
    // Texts of the entries in order, "-" for a separator.
    QStringList Texts() const;
    bool Contains(UINT id) const;
    bool IsEnabled(UINT id) const;
    bool IsChecked(UINT id) const;
    // Chooses the entry; FALSE (and no choice) when it is missing or
    // disabled, as a click on a grayed entry chooses nothing.
    bool Pick(UINT id);
    UINT Picked() const { return m_picked; }
    // The menu as it would be drawn.
    QPixmap Grab() const;
    // The menu drawn on a 1280 x 800 canvas, for review.
    bool GrabPng(const QString& path) const;

private:
    SModalWindow& m_window;
    UINT m_picked = 0;
};

class CUiScript
{
public:
    using DialogStep = std::function<void(CDialogDriver&)>;
    using MenuStep = std::function<void(CMenuDriver&)>;

    CUiScript();
    ~CUiScript();
    CUiScript(const CUiScript&) = delete;
    CUiScript& operator=(const CUiScript&) = delete;

    void OnDialog(DialogStep step);
    void AnswerMessageBox(int answer);
    // The next context menu goes to `step`; without a Pick nothing is chosen.
    void OnMenu(MenuStep step);
    // The next context menu chooses `id` (a problem when it is not enabled).
    void PickMenuItem(UINT id);
    void AnswerFile(const QString& path);
    void CancelFile();
    // The colour dialog's answer: a colour, or Cancel.
    void AnswerColor(COLORREF color);
    void CancelColor();
    // The print dialog's answer: print to the PDF file `path`. The page
    // setup and the preview take AnswerPrintDialog (IDOK or IDCANCEL).
    void AnswerPrintToPdf(const QString& path);
    void AnswerPrintDialog(int answer);

    // Texts of the message boxes shown, in order.
    const QStringList& Messages() const { return m_messages; }
    const std::vector<UINT>& MessageTypes() const { return m_types; }
    const QStringList& Problems() const { return m_problems; }
    int PendingSteps() const { return static_cast<int>(m_steps.size()); }
    CQtUiServices& Services() { return m_services; }

private:
    struct SStep
    {
        SModalWindow::EKind kind;
        DialogStep dialog;
        MenuStep menu;
        int answer = 0;
        QString path;
    };
    void Handle(SModalWindow& window);

    std::deque<SStep> m_steps;
    QStringList m_messages;
    std::vector<UINT> m_types;
    QStringList m_problems;
    CQtUiServices m_services;
    std::unique_ptr<CUiServicesScope> m_scope;
    ModalHook m_previousHook;
};
