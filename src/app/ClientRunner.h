#pragma once
// RunClient: the whole casino-client process (namespace app): applies the command line to the
// build settings, makes the platform, opens the boot scene and runs the frame loop until the
// run ends, then tears everything down in order.
//
//   return app::RunClient(app::ClientOptions::Parse(arguments), &display);
//
// When the run ends. With --exit-after-startup: once start-up has completed (exit code 0) or
// stopped at a popup (3), and a pending screenshot is written; it gives up after 120 s (1).
// With --run-seconds N: after N seconds. With a play (--play, --tap): after its last step (0)
// or at a failed step (4), unless --run-seconds keeps it running. With --window: when the
// window is closed. Otherwise at SIGINT or SIGTERM. The code then says where start-up
// stands: 0 completed, 3 stopped at a popup, 1 neither. Bad flags: 2 with the usage text; an
// internal error, a window that cannot open or a screenshot that cannot be written: 1.
//
// The play starts once start-up has ended (completed, or stopped at a popup a player can
// tap). Screenshots and the window need the display; without one they end the run with 1.
// The runner makes an event system in the survivor scene when there is none, so taps and
// the window's mouse reach the UI.
//
// Rules: main thread only; once per process.

#include "app/ClientOptions.h"

namespace app {

class ClientDisplay;

int RunClient(const ClientOptions::Parsed& parsed, ClientDisplay* display = nullptr);

}  // namespace app
