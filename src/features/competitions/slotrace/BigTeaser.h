#pragma once
// SlotRace::BigTeaser: the feature bar's big picture of the slot race (namespace
// features::competitions::SlotRace). When it wakes it loads
// "events/slot-race-helmets/<theme>/bigteaser/bigteaser_<language>.png"; a tap closes the
// feature bar and starts the last played game with the event.
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultTeaser.h"

namespace ui {
class RemoteImage;
}

namespace features::competitions::SlotRace {

class BigTeaser : public ui::DefaultTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<ui::RemoteImage> image;

    // The picture's address for a theme and a two-letter language.
    static std::string ImageUrl(const std::string& theme, const std::string& language);

protected:
    void Awake() override;
    void Clicked() override;
};

}  // namespace features::competitions::SlotRace
