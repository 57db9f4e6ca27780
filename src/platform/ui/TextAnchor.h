#pragma once
// TextAnchor: the nine anchor points of a box, used for a text's alignment and for where a
// layout group places its children. Row-major from the upper left, so (value % 3) is the
// column (left, centre, right) and (value / 3) the row (upper, middle, lower).

namespace platform::ui {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0, 0.5 or 1: the anchor's fraction along x (left to right) or y (top to bottom).
inline double AnchorFractionX(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5;
}
inline double AnchorFractionFromTop(TextAnchor a) {
    return static_cast<int>(a) / 3 * 0.5;
}

}  // namespace platform::ui
