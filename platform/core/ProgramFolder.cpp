/*
 * Finds the running executable's folder by reading the /proc/self/exe link; returns an empty
 * string on any error.
 */
#include "platform/core/ProgramFolder.h"

#include <filesystem>
#include <system_error>

std::string GetProgramFolder()
{
    std::error_code ec;
    // The error_code overload reports failure in `ec` instead of throwing, for example where /proc
    // is not mounted.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::string();
    return exe.parent_path().string();
}
