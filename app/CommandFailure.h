#pragma once
// The wording of the message box for an exception that escaped a command, a
// dialog or a paint (the application's dispatch, platform/ui/Application.h):
// the program's own exceptions get a text in the program's language (an
// invalid member, a numerical failure), framework, database and standard
// exceptions their own message, framed by the note that the command was
// stopped and the document stays open.

#include "platform/core/String.h"

#include <exception>

CString CommandFailureText(const std::exception_ptr& e);

// Installs CommandFailureText as the dispatch's wording.
void InstallCommandFailureText();
