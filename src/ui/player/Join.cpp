/*
 * Builds a line piece by piece. Append decides on the separator by whether joined is empty, and
 * JoinTexts skips empty texts, so "A", "" and "B" give "A | B".
 */
#include "ui/player/Join.h"

#include "platform/ui/Text.h"

namespace ui::player {

void Append(std::string& joined, const std::string& part, const char* separator) {
    joined += (joined.empty() ? "" : separator) + part;
}

std::string JoinTexts(const std::vector<platform::ui::Text*>& labels) {
    std::string joined;
    for (const auto* label : labels) {
        if (const std::string part = label->PlainText(); !part.empty()) {
            Append(joined, part, " | ");
        }
    }
    return joined;
}

}  // namespace ui::player
