#pragma once
// Shared pieces of the printing tests of the window layer: the application,
// the program's resources, and a recording device of a sheet of paper.

#include <cstdlib>
#include <filesystem>

#include "platform/ui/Application.h"
#include "platform/ui/DC.h"
#include "platform/ui/RecordingBackend.h"

inline void PrepareUi()
{
    EnsureApplication();
    // The resources of the source tree (the test binary lies too deep for
    // the program's own search).
    setenv("TRABECON_RESOURCE_DIR", TRABECON_SOURCE_DIR "/resources", 0);
}

inline void MakeScreensFolder()
{
    std::filesystem::create_directories("screens");
}

// A device of `width` x `height` pixels at `dpi` with its own context.
struct SRecordingDevice
{
    CRecordingBackend backend;
    CDC dc;
    SRecordingDevice(int width, int height, int dpi, int colours = -1)
        : backend(width, height, dpi, colours), dc(&backend)
    {
    }
};
