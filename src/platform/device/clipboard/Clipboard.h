#pragma once
// Clipboard: the device's text clipboard. Headless there is no system clipboard, so the
// process keeps one text that a copy replaces and a paste reads, as a device's would.
//
//   Clipboard::SetText("INVITE-42");
//   Clipboard::Text();                 // "INVITE-42"
//
// Rules: main thread only. The text lives as long as the process (Clear for tests).

#include <string>

namespace platform::device {

class Clipboard {
public:
    static void SetText(std::string text);
    // The last text copied; "" before any copy.
    static const std::string& Text();
    static void Clear();
};

}  // namespace platform::device
