#pragma once
// Derby::RaceColor: the horse colours (namespace features::competitions::Derby); the user's
// horse is always blue. ColorName is the lower-case name the images use ("blue", "yellow",
// "purple", "pink").

#include <string>

namespace features::competitions::Derby {

enum class RaceColor { Blue = 0, Yellow = 1, Purple = 2, Pink = 3 };

inline std::string ColorName(RaceColor color) {
    switch (color) {
        case RaceColor::Yellow:
            return "yellow";
        case RaceColor::Purple:
            return "purple";
        case RaceColor::Pink:
            return "pink";
        case RaceColor::Blue:
            break;
    }
    return "blue";
}

}  // namespace features::competitions::Derby
