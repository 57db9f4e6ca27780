#pragma once
// ParallaxMath: the arithmetic of the calendar's snapping strip (namespace
// features::calendars::DailyBonusCalendar), kept apart from the components so that it can be
// checked without a scene.
//
//   ParallaxMath::Closest({0, -400, -800}, -390);          // 1: the nearest centred position
//   ParallaxMath::Opacity(x, fadeMin, fadeMax);            // 0 hides, above 0 shows
//   ParallaxMath::AspectClass(16.0 / 9.0);                 // "16:9"
//
// Rules: pure functions.

#include <optional>
#include <string>
#include <vector>

namespace features::calendars::DailyBonusCalendar {

struct ParallaxMath {
    // The index whose position is nearest to x; a tie goes to the later one. None when empty.
    static std::optional<std::size_t> Closest(const std::vector<double>& positions, double x);
    // The visibility factor 0..1 of an item whose fade range is (fadeMin, fadeMax).
    static double Opacity(double contentX, double fadeMin, double fadeMax);
    // The camera's aspect class: "21:9", "16:9", "3:2" or "4:3"; "16:9" without a camera.
    static std::string AspectClass(std::optional<double> aspect);
    // The zoomed-in scale of a room for an aspect class; defaultScale for an unknown class.
    static double RoomScale(const std::string& aspectClass, double defaultScale);
    // The snap time: the distance over half the viewport's width.
    static double SnapTime(double contentX, double centreX, double viewportWidth);
    struct Padding {
        int left = 0;
        int right = 0;
    };
    // The layout padding that lets the first and the last item reach the centre.
    static Padding CalculatePadding(double firstWidth, double lastWidth, bool fullScreenChildren);
};

}  // namespace features::calendars::DailyBonusCalendar
