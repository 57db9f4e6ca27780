#pragma once
// The compiled-in pieces of the feature bar (namespace features::lobby): the overlay
// "featurebar/Scenes/FeatureBarScene", the teaser loader of its lists, and builders for the
// play scene's bottom bar, the button that opens the bar and a teaser slot.
//
//   features::lobby::RegisterFeatureBarContent({"default"});   // before the skin index
//   BottomBar& bar = BuildBottomBar(*playCanvas);               // in the play scene's builder
//   BuildOpenFeatureBarButton(*lobbyCanvas);
//
// The scene: a backdrop, a window with "SortAlertButton", "SortDefaultButton" and
// "CloseButton", the "BigTeaser" area (the phone and tablet Big lists, both off until the
// bar opens), and "TwoLineContainer" / "ThreeLineContainer", each with its separator, between
// which "ScrollContent" (a horizontal scroll view over the Feature grid, FixedRowCount) moves.
//
// The bottom bar "BottomBar" lies along the bottom edge of its parent, BottomBarHeight high:
// "Center" (opens the feature bar; its "Badge" lights on news), "BarTeaserSlot" on the left (a
// Bar teaser slot of the entry BottomBarSlotName), and on the right "RightDefault" and
// "RightRudevav" (empty; the rudevav bar goes under it), one of them shown.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

#include "core/feature/TeaserType.h"

namespace platform::engine {
class Object;
class Scene;
}  // namespace platform::engine

namespace features::lobby {

class BottomBar;
class FeatureBarScene;
class OpenFeatureBarButton;
class TeaserSlot;

// Registry addresses (content addresses are lower-case).
inline constexpr std::string_view FeatureTeaserLoaderAddress = "featurebar/prefabs/teaserloader";
// The bar-teaser entry of the bottom bar's slot in the priority configuration.
inline constexpr std::string_view BottomBarSlotName = "BottomBar";

inline constexpr double BottomBarHeight = 110;
inline constexpr double FeatureCellSize = 180;

void RegisterFeatureBarContent(std::vector<std::string> skinLabels);
void BuildFeatureBarScene(platform::engine::Scene& scene);
// The scene's content under its canvas, bound to the controller.
void BuildFeatureBarLayout(platform::engine::Object& canvas, FeatureBarScene& bar);

BottomBar& BuildBottomBar(platform::engine::Object& parent);
OpenFeatureBarButton& BuildOpenFeatureBarButton(platform::engine::Object& parent);
TeaserSlot& BuildTeaserSlot(platform::engine::Object& parent, std::string name,
                            core::feature::TeaserType kind, std::string priorityBarTeaserSelect);

}  // namespace features::lobby
