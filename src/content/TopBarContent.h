#pragma once
// The compiled-in top bar (namespace content): its phone and tablet layouts, each a strip with
// the chips wallet (its chip icon and chip animation), the joker wallet, the level area with
// its progress bar and support marker (a tap on it goes to Level::OnTap) and the profile
// button carrying the user's avatar; and the builder that puts a bar into a scene.
//
//   content::RegisterTopBarContent({"default"});          // once, with the other content
//   ui::TopBar& bar = content::BuildTopBar(canvas);       // the lobby's or the play scene's
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Object;
}
namespace ui {
class TopBar;
}

namespace content {

inline constexpr std::string_view TopBarPhoneAddress = "common/prefabs/top bar phone";
inline constexpr std::string_view TopBarTabletAddress = "common/prefabs/top bar tablet";
inline constexpr double TopBarHeight = 110;

void RegisterTopBarContent(std::vector<std::string> skinLabels);
// An object "TopBar" along the parent's top edge; its layout is copied when it first runs.
ui::TopBar& BuildTopBar(platform::engine::Object& parent);
void BuildTopBarLayout(platform::engine::Object& root, bool phone);

}  // namespace content
