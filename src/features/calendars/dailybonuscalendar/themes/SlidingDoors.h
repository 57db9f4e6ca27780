#pragma once
// Egypt::SlidingDoors: the two door wings of an Egypt background piece (namespace
// features::calendars::DailyBonusCalendar::Themes::Egypt): open, the left wing stands at
// -openAmount and the right at +openAmount (horizontal anchor positions), closed both at 0.
// A new placement or slide kills the wings' running tweens first.
//
// Rules: main thread only; a value held by the piece, whose wings are set in the scene.

namespace platform::ui {
class RectTransform;
}

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

struct SlidingDoors {
    platform::ui::RectTransform* doorLeft = nullptr;
    platform::ui::RectTransform* doorRight = nullptr;
    // Seconds of a slide.
    double doorSpeed = 1;
    double openAmount = 250;

    // At once: open (true) or closed.
    void Place(bool open) const;
    // Over doorSpeed seconds, ease-in quadratic.
    void Slide(bool open) const;
};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
