/*
 * Chooses what a search tile shows for its game and passes hold, hide and animation requests on.
 * The overlay addresses come from the game's rudevavs and from GameIconRegistry, and collecting
 * them also updates the header. Movement is left to the RectIconAnimation on the same object.
 */
#include "features/lobby/search/RectGameIcon.h"

#include <utility>

#include "core/data/Game.h"
#include "features/lobby/gameicons/GameIconRegistry.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"

namespace features::lobby::LobbyGameSearch {

using core::data::RudevavType;

// Rudevav and HighrollerRudevav share one look. A type without a case gives nullopt, and the tile
// then adds no rudevav overlay.
std::optional<RectGameIcon::RudevavLook> RectGameIcon::RudevavLookOf(RudevavType type) {
    switch (type) {
        case RudevavType::Rudevav:
        case RudevavType::HighrollerRudevav:
            return RudevavLook{"rudevav/prefabs/RudevavOverlay_Search", "mainui/rudevav/rudevav"};
        case RudevavType::JokerRudevav:
            return RudevavLook{"rudevav-joker/prefabs/JokerRudevavOverlay_Search",
                               "mainui/rudevav/jokerrudevav"};
        case RudevavType::ClubRudevav:
            return RudevavLook{"clubs/prefabs/ClubRudevavOverlay_Search", "mainui/rudevav/rudevav"};
        case RudevavType::MegaRudevav:
            return RudevavLook{"megarudevav/images/MegaRudevavOverlay_Search",
                               "mainui/rudevav/rudevav_mgjpt"};
        case RudevavType::JumboRudevav:
            return RudevavLook{"jumborudevav/prefabs/JumboRudevavOverlay_Search",
                               "mainui/rudevav/jumborudevav"};
    }
    return std::nullopt;
}

std::string RectGameIcon::IconUrl() const {
    return Game() ? Game()->RectThumbnailUrl() : std::string();
}

// Changes the header besides returning addresses. A single entry that is null or of an unknown
// kind leaves the header as it was, just as several entries do.
std::vector<std::string> RectGameIcon::GetOverlaysTemplateAddresses(
    const core::data::Data::Game& game) {
    std::vector<std::string> addresses;
    const auto& rudevavs = game.Rudevavs();
    if (rudevavs.empty()) {
        if (rudevavHeader) {
            rudevavHeader->GetObject().SetActive(false);
        }
    } else if (rudevavs.size() == 1 && rudevavs.front()) {
        if (auto look = RudevavLookOf(rudevavs.front()->Type())) {
            addresses.emplace_back(look->overlay);
            if (rudevavHeader) {
                rudevavHeader->SetAddress(std::string(look->header));
                rudevavHeader->GetObject().SetActive(true);
            }
        }
    }
    // Appended last, so the rudevav overlay stays first in the result.
    for (auto& address : GameIcons::GameIconRegistry::Overlays(game, GameIcons::IconShape::Rect)) {
        addresses.push_back(std::move(address));
    }
    return addresses;
}

void RectGameIcon::OnGameHoldDown() {
    GameIcon::OnGameHoldDown();
    if (Game()) {
        GameIcons::GameIconRegistry::Hold(Game());
    }
}

void RectGameIcon::OnHide() {
    GameIcon::OnHide();
    if (auto* animation = Animation()) {
        animation->KillCurrentAnimation();
    }
}

void RectGameIcon::PlayAnimation(RectIconAnimations kind, std::function<void()> onComplete) {
    if (auto* animation = Animation()) {
        animation->PlayAnimation(kind, std::move(onComplete));
    }
}

// The reference is looked up again whenever it is empty. The result is null if the object has no
// such component, which callers check.
RectIconAnimation* RectGameIcon::Animation() {
    if (!_animation) {
        _animation = GetObject().GetComponent<RectIconAnimation>();
    }
    return _animation.Get();
}

}  // namespace features::lobby::LobbyGameSearch
