#pragma once
// RectOffset: inner margins of a layout group (left, right, top, bottom), in UI units.
//
//   group.SetPadding({.left = 10, .right = 10, .top = 5, .bottom = 5});
//   padding.Horizontal();   // 20
//
// Rules: a plain value; negative margins are allowed and shrink nothing below zero by
// themselves (the layout maths takes them as given).

namespace platform::ui {

struct RectOffset {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    double Horizontal() const { return left + right; }
    double Vertical() const { return top + bottom; }

    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace platform::ui
