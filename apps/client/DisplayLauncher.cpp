/*
 * Finds the display program through the /proc/self/exe link and replaces this process with it.
 * Control comes back to the caller only when that fails, with the reason as text.
 */
#include "DisplayLauncher.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace DisplayLauncher {

std::filesystem::path DisplayProgram() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    // A client at /opt/casino/casino-client gives /opt/casino/casino-client-display.
    return self.parent_path() / kProgram;
}

std::string Exec(char** argv) {
    const auto program = DisplayProgram();
    if (program.empty()) {
        return "cannot find the running program's folder";
    }
    const std::string path = program.string();
    argv[0] = const_cast<char*>(path.c_str());
    ::execv(path.c_str(), argv);
    return "cannot start " + path + ": " + std::strerror(errno);
}

}  // namespace DisplayLauncher
