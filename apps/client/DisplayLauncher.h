#pragma once
// DisplayLauncher: hands a run that needs the renderer to casino-client-display, the same client
// linked with SDL2, beside this program. The headless client then maps none of the window,
// audio and GUI libraries; only a window or a screenshot pays for them.
//
//   if (parsed.options.NeedsDisplay()) {
//       const std::string error = DisplayLauncher::Exec(argv);  // returns only on failure
//   }
//
// Rules: before any thread starts (execv replaces the process).

#include <filesystem>
#include <string>

namespace DisplayLauncher {

inline constexpr const char* kProgram = "casino-client-display";

// casino-client-display in the folder of the running program.
std::filesystem::path DisplayProgram();
// Replaces the process with the display client on the same arguments; on failure returns why.
std::string Exec(char** argv);

}  // namespace DisplayLauncher
