#pragma once
// Write: how a follower writes one player line (the view adds the prefix).

#include <functional>
#include <string>

namespace ui::player {

using Write = std::function<void(const std::string& text)>;

}  // namespace ui::player
