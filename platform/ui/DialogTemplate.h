#pragma once
// Dialog templates: one small text file per dialog and language,
// `<resource set>/dialogs/<id>.dlg`, read when a dialog is created. The
// format follows the resource scripts the dialogs were first laid out in:
//
//     # comment
//     DIALOG 152 186 95                     id, width, height (dialog units)
//     CAPTION "Grid setup"
//     LTEXT        -1     7  9 50  8 "Origin &x:"
//     EDITTEXT   1001    60  7 50 12
//     RADIOBUTTON 1010    7 30 60 10 "Left" GROUP
//     RADIOBUTTON 1011    7 42 60 10 "Right"
//     DEFPUSHBUTTON IDOK 129  7 50 14 "OK"
//
// A control line is `KIND id x y width height ["text"] [FLAG ...]`; ids are
// numbers or IDOK, IDCANCEL, IDHELP, IDC_STATIC. Positions are dialog units
// (a quarter of the average character width, an eighth of the character
// height of the dialog font), as in the resource scripts. The order of the
// lines is the tab order; a radio group runs from a RADIOBUTTON with GROUP up
// to the next control with GROUP.
//
// Kinds: LTEXT RTEXT CTEXT GROUPBOX PUSHBUTTON DEFPUSHBUTTON CHECKBOX
// AUTO3STATE RADIOBUTTON EDITTEXT COMBOBOX LISTBOX SPIN PROGRESS LISTCTRL
// TREECTRL TABCTRL RICHEDIT BITMAP ICON GRIDCTRL (an editable grid, CGridCtrl).
// A BITMAP or ICON whose text is a number shows that bitmap or icon of the
// resource set (`ICON -1 7 7 16 16 "210"`).
// Flags: GROUP DISABLED HIDDEN READONLY MULTILINE WANTRETURN PASSWORD SORT
// DROPDOWN (editable combo; the default is a drop-down list) MULTISEL
// NOTABSTOP AUTOBUDDY (spin: buddy is the control before it) SETBUDDYINT.

#include "platform/core/Types.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

class CWnd;
class QWidget;

struct SControlTemplate
{
    QString kind;
    int id = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QString text;
    QStringList flags;
    bool Has(const char* flag) const { return flags.contains(QLatin1String(flag)); }
};

struct SDialogTemplate
{
    UINT id = 0;
    int width = 0;
    int height = 0;
    QString caption;
    std::vector<SControlTemplate> controls;
};

// Parses template text; on failure returns false and says where in `error`.
bool ParseDialogTemplate(const QString& text, SDialogTemplate& out, QString* error = nullptr);
// Reads `<current resource set>/dialogs/<id>.dlg`.
bool LoadDialogTemplate(UINT id, SDialogTemplate& out, QString* error = nullptr);

// Dialog units to pixels: a fixed character cell of 6 x 13 pixels (a dialog
// unit is a quarter of its width, an eighth of its height).
int DialogUnitsX(int du);
int DialogUnitsY(int du);

// The font of every window built from a template. It is fixed rather than the
// desktop's, because the template geometry is in units of a fixed cell: the
// cell of an 8-point sans serif at 96 dpi, which Liberation Sans at 11 pixels
// (metric-compatible with Arial) fills, so a text that fits here fits on
// every desktop.
QFont DialogFont();

// Creates the template's controls as children of `parent`, in tab order, and
// routes their signals and focus changes to `owner` as commands and
// notifications. `parent` takes the dialog font.
void BuildDialogControls(const SDialogTemplate& tpl, QWidget* parent, CWnd* owner);
