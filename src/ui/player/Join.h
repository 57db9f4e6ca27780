#pragma once
// Joining the parts of a player line.

#include <string>
#include <vector>

namespace platform::ui {
class Text;
}

namespace ui::player {

// Appends part to joined, after separator unless joined is still empty.
void Append(std::string& joined, const std::string& part, const char* separator);
// The non-empty plain texts, joined by " | ".
std::string JoinTexts(const std::vector<platform::ui::Text*>& labels);

}  // namespace ui::player
