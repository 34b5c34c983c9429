#pragma once
// Writing a saved protocol: the bytes go to a temporary file beside the
// target, which replaces the target only when all of them were written, so a
// failed save leaves the old file as it was.

#include "platform/core/String.h"

#include <string>

// Writes `bytes` to `path` through a temporary file. Throws CFileException
// (the target unchanged) when the file cannot be created or written.
void SaveProtocolFile(const CString& path, const std::string& bytes);
