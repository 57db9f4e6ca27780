#pragma once
// SpecialSpinsGameIconOverlay: the spins badge on the tile of a game with open spins (namespace
// features::progression::SpecialSpins): "rewards/freespins" with "<n>x" free spins, or
// "rewards/special-spins" with "<n>x" special spins, which win when the game has both. A game
// with neither leaves the badge as it was. It shows at Initialize and on every Updated of the
// feature.
//
// Rules: main thread only. The subscription ends with the overlay.

#include <string>

#include "features/lobby/gameicons/GameIconOverlayBase.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::progression::SpecialSpins {

class SpecialSpinsGameIconOverlay : public lobby::GameIcons::GameIconOverlayBase {
public:
    // --- Set in the template
    foundation::SkinableImage* spinBadge = nullptr;
    foundation::SkinableText* spinCount = nullptr;

    void Initialize(lobby::GameIcons::GameIcon& parentGameIcon) override;
    // The badge's address and count text as last shown; empty before.
    const std::string& BadgeAddress() const { return _badge; }
    const std::string& CountText() const { return _count; }

protected:
    void OnDestroy() override;

private:
    void Display();
    void Show(std::string badge, std::int32_t count);

    std::string _badge;
    std::string _count;
    platform::engine::Subscription _updated;
};

}  // namespace features::progression::SpecialSpins
