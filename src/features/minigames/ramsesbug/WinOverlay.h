#pragma once
// RamsesBug::WinOverlay: the win shown when a replay ends (namespace
// features::minigames::RamsesBug). ShowWin activates the overlay, plays "Win" and, 0.5 s later,
// "Firework", skins the headline and the images by the scene's skin and counts the amount up
// from 0 in 1 s as plain chips.
//
// Rules: main thread only. The fields are set by the scene template.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class Jukebox;
}

namespace features::minigames::RamsesBug {

class RamsesBugScene;

class WinOverlay : public platform::engine::Component {
public:
    static constexpr double CountSeconds = 1.0;

    // --- Set in the scene template
    platform::engine::Ref<RamsesBugScene> scene;
    platform::engine::Ref<foundation::SkinableText> fantastic;
    platform::engine::Ref<foundation::SkinableText> winAmount;
    platform::engine::Ref<foundation::SkinableImage> bug;
    platform::engine::Ref<foundation::SkinableImage> outline;
    platform::engine::Ref<foundation::SkinableImage> button;
    std::string normalOutline;
    std::string riskOutline;
    platform::engine::Ref<ui::Jukebox> jukebox;

    void ShowWin(std::int64_t amount);
    // The amount of the last ShowWin; none before one.
    const std::optional<std::int64_t>& Shown() const { return _shown; }

private:
    std::optional<std::int64_t> _shown;
};

}  // namespace features::minigames::RamsesBug
