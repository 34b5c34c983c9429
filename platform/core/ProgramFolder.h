#pragma once
// The folder the running executable lives in, where the program looks for
// its print texts, machine settings and resources.

#include <string>

// Absolute folder of the executable (from /proc/self/exe), without a
// trailing '/'; empty when it cannot be determined.
std::string GetProgramFolder();
