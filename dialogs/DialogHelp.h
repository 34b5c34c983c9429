#pragma once
// F1 in a dialog opens the program's help at the dialog's topic. The program
// decides how help opens (SetDialogHelpHandler); until it does, the help page
// in the program's folder is opened at the anchor "dialog-<template id>".

#include "platform/core/Types.h"

#include <functional>
#include <vector>

class CDialog;

using DialogHelpHandler = std::function<void(UINT templateId)>;

// Returns the previous handler; an empty handler restores the default.
DialogHelpHandler SetDialogHelpHandler(DialogHelpHandler handler);
void ShowDialogHelp(UINT templateId);
// Makes F1 anywhere in the dialog's window show its help; call once the
// window exists (in OnInitDialog).
void InstallDialogHelp(CDialog& dialog);

// Help at a control's own context: F1 on one of `controls` asks for the
// context of that control (ShowControlHelp), F1 elsewhere for the dialog's.
// The default opens the help page at the anchor "dialog-<template id>-<control id>".
using ControlHelpHandler = std::function<void(UINT templateId, int controlId)>;
ControlHelpHandler SetControlHelpHandler(ControlHelpHandler handler);
void ShowControlHelp(UINT templateId, int controlId);
void InstallDialogHelp(CDialog& dialog, std::vector<int> controls);
