#pragma once
// PreloadItem: one picture a full-screen remote teaser needs in the image cache before it is
// shown (namespace features::lobby::RemoteTeaser).

#include <string>

namespace features::lobby::RemoteTeaser {

struct PreloadItem {
    std::string Address;
    // An optional item counts as loaded whether or not its load succeeded.
    bool Optional = false;
    bool Loaded = false;
};

}  // namespace features::lobby::RemoteTeaser
