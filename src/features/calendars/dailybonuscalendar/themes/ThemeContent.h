#pragma once
// The calendar's compiled-in themes (namespace
// features::calendars::DailyBonusCalendar::Themes): the variants whose scenes and teasers are
// registered, and what each theme adds to the main scene of the default look: the Egypt and
// Carnival sound controllers with their tracks, the Egypt tomb and doors, the Halloween
// decorations; and the Egypt buy-day popup that closes on the purchase. (The Xmas and Carnival
// doors are chosen by the main scene's strip itself.)
//
// Rules: main thread only; call from a scene builder.

#include <array>
#include <string_view>

namespace platform::engine {
class Object;
}

namespace features::calendars::DailyBonusCalendar {
class BuyDayScene;
}

namespace features::calendars::DailyBonusCalendar::Themes {

inline constexpr std::array<std::string_view, 5> CompiledVariants{"default", "xmas2022",
                                                                  "halloween", "carnival", "egypt"};

// Adds the variant's own pieces to a main scene (root: the scene's root, window: its panel).
void DecorateMainScene(std::string_view variant, platform::engine::Object& root,
                       platform::engine::Object& window);
// The Egypt buy-day popup closes on the purchase: the room's claim shows the reward.
void DecorateBuyDayScene(std::string_view variant, BuyDayScene& popup);

}  // namespace features::calendars::DailyBonusCalendar::Themes
