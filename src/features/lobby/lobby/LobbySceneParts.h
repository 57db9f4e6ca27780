#pragma once
// The pieces both compiled-in lobby scenes are built from (namespace
// features::lobby::lobbyscene): stretched objects, bars, labelled buttons, masked scroll
// views, the row of rotating banner and teaser strip, and the horizontal list's scroll view.
//
//   Object& top = Bar("TopBar", content, true, TopBarHeight, color);
//   auto& home = AddButton<ui::DefaultButton>(top, "HomeButton", {0, 0.5}, {150, 0}, slug, c);
//   OriginalGameList& list = BuildHorizontalList(Object::Create("HorizontalScroll", &content));
//
// Rules: main thread only; the caller places what it is given back unless told otherwise.

#include "features/lobby/lobbyteasers/LobbyTeaserListContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"

namespace platform::ui {
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace features::lobby {
class OriginalGameList;
}

namespace features::lobby::lobbyscene {

inline constexpr double TopBarHeight = 110;
// Room for the rotating banner and the teaser strip beside it.
inline constexpr double TeaserRowHeight = BannerSize.y + 40;
inline constexpr double BottomBarHeight = TeaserRowHeight;
// The top bar's layout starts right of the home button (at 40, 220 wide) and is as wide as the
// phone layout's boxes.
inline constexpr double TopBarLayoutLeft = 280;
inline constexpr double TopBarLayoutWidth = 900;

platform::engine::Object& Stretched(const char* name, platform::engine::Object& parent);

// A full-width bar at the top or bottom edge.
platform::engine::Object& Bar(const char* name, platform::engine::Object& parent, bool top,
                              double height, platform::engine::Color color);

// A coloured button object with a localised label; the button component is the caller's.
platform::engine::Object& AddButtonObject(platform::engine::Object& parent, const char* name,
                                          platform::engine::Vector2 anchor,
                                          platform::engine::Vector2 position, const char* slug,
                                          platform::engine::Color color);

template <class Button>
Button& AddButton(platform::engine::Object& parent, const char* name,
                  platform::engine::Vector2 anchor, platform::engine::Vector2 position,
                  const char* slug, platform::engine::Color color) {
    return AddButtonObject(parent, name, anchor, position, slug, color).AddComponent<Button>();
}

// The profile, level, wallet and jokers, right of the home button and clear of the bar's
// buttons at the right end.
void AddTopBarLayout(platform::engine::Object& topBar);

struct ScrollView {
    platform::ui::ScrollRect* scroll;
    platform::ui::RectTransform* viewport;
    platform::engine::Object* content;
};

// A masked view with its content; the caller places the view.
ScrollView AddScrollView(platform::engine::Object& view);

// The banner at the left, the strip beside it, both centred in the row.
void BuildTeaserRow(platform::engine::Object& row);

// The horizontal list between the top and the bottom bar: the content is anchored left and
// grows with the list it holds.
OriginalGameList& BuildHorizontalList(platform::engine::Object& scrollObject);

}  // namespace features::lobby::lobbyscene
