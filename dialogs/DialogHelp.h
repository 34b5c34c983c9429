#pragma once
// F1 in a dialog opens the program's help at the dialog's topic. The program
// decides how help opens (SetDialogHelpHandler); until it does, the help page
// in the program's folder is opened at the anchor "dialog-<template id>".

#include "platform/core/Types.h"

#include <functional>

class CDialog;

using DialogHelpHandler = std::function<void(UINT templateId)>;

// Returns the previous handler; an empty handler restores the default.
DialogHelpHandler SetDialogHelpHandler(DialogHelpHandler handler);
void ShowDialogHelp(UINT templateId);
// Makes F1 anywhere in the dialog's window show its help; call once the
// window exists (in OnInitDialog).
void InstallDialogHelp(CDialog& dialog);
