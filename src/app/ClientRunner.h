#pragma once
// RunClient: the whole casino-client process (namespace app): applies the command line to the
// build settings, makes the platform, opens the boot scene and runs the frame loop until the
// run ends, then tears everything down in order.
//
//   return app::RunClient(app::ClientOptions::Parse(arguments));
//
// When the run ends. With --exit-after-startup: once start-up has completed (exit code 0) or
// stopped at a popup (3); it gives up after 120 s (1). With --run-seconds N: after N seconds.
// Otherwise at SIGINT or SIGTERM. The code then says where start-up stands: 0 completed,
// 3 stopped at a popup, 1 neither. Bad flags: 2 with the usage text; an internal error: 1.
//
// Rules: main thread only; once per process.

#include "app/ClientOptions.h"

namespace app {

int RunClient(const ClientOptions::Parsed& parsed);

}  // namespace app
