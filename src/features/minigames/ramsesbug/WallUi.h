#pragma once
// Small helpers of the wall scene's views (namespace features::minigames::RamsesBug): tracks
// that the content may lack, fades of canvas groups and images, and chip texts.
//
// Rules: main thread only. A missing target or track does nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"

namespace platform::ui {
class CanvasGroup;
class Graphic;
}  // namespace platform::ui
namespace ui {
class Jukebox;
}

namespace features::minigames::RamsesBug::WallUi {

void PlayTrack(const platform::engine::Ref<ui::Jukebox>& jukebox, std::string_view track);
void FadeOutTrack(const platform::engine::Ref<ui::Jukebox>& jukebox, std::string_view track,
                  double seconds);
// The track once after `seconds`.
void PlayTrackAfter(const platform::engine::Ref<ui::Jukebox>& jukebox, std::string_view track,
                    double seconds);
void FadeGroup(platform::ui::CanvasGroup* group, double alpha, double seconds);
void FadeGraphic(platform::ui::Graphic* graphic, double alpha, double seconds);
// A plain chip amount ("1 000 000"), no short form, no icon.
std::string PlainChips(std::int64_t chips);
// Grouped by blanks, without markup: the player lines' form.
std::string Grouped(std::int64_t chips);

}  // namespace features::minigames::RamsesBug::WallUi
