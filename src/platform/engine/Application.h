#pragma once
// Application: what the device does when the app asks to end itself (namespace
// platform::engine).
//
//   Application::Quit();
//
// A phone app that quits is ended by its system. Here the process is asked to stop as an
// operator's SIGTERM asks it: the client's run ends after the current frame and tears down in
// order. A process without a SIGTERM handler (a test binary) ends at once, so tests install a
// hook of their own where the system calls Quit.
//
// Rules: main thread only.

namespace platform::engine {

class Application {
public:
    static void Quit();
};

}  // namespace platform::engine
