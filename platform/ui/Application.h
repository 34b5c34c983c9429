#pragma once
// The Qt application object the window layer needs before any window, font or
// image with text exists. Command-line tools and tests call
// EnsureApplication(); the program's own start-up creates its application
// first and this then does nothing.

class QApplication;

QApplication* EnsureApplication();
