#pragma once
// The compiled-in top bar (namespace content): its phone and tablet layouts, each a strip with
// the chips wallet (its chip icon and chip animation), the joker wallet, the level area with
// its progress bar and support marker (a tap on it goes to Level::OnTap) and the profile
// button carrying the user's avatar; the templates that cosmetic packs name; and the builder that
// puts a bar into a scene.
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
// The object templates that the avatar's cosmetic packs name (packs carry data only): a
// coloured shape per group whose image shows the pack's sprite when its holder loads it.
inline constexpr std::string_view CosmeticHatTemplateAddress = "avatar-cosmetics/templates/hat";
inline constexpr std::string_view CosmeticFrameTemplateAddress = "avatar-cosmetics/templates/frame";
inline constexpr std::string_view CosmeticEffectTemplateAddress =
    "avatar-cosmetics/templates/effect";

void RegisterTopBarContent(std::vector<std::string> skinLabels);
// An object "TopBar" along the parent's top edge; its layout is copied when it first runs.
ui::TopBar& BuildTopBar(platform::engine::Object& parent);
void BuildTopBarLayout(platform::engine::Object& root, bool phone);
void BuildCosmeticHat(platform::engine::Object& root);

}  // namespace content
