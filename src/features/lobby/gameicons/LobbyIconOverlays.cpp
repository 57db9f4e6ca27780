#include "features/lobby/gameicons/LobbyIconOverlays.h"

#include <algorithm>

#include "core/data/ContentControlManager.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/lobby/lobby/LobbySkins.h"
#include "features/progression/specialspins/SpecialSpinsFeature.h"

namespace features::lobby::GameIcons {
namespace {

using core::data::RudevavType;

bool HasCategory(const core::data::Data::Game& game, std::string_view category) {
    const auto& categories = game.Categories();
    return std::find(categories.begin(), categories.end(), category) != categories.end();
}

bool HasSpecialSpins(const core::data::Data::Game& game) {
    auto* spins = progression::SpecialSpins::Feature::Instance();
    return spins && spins->GameHasSpecialSpins(game);
}

bool IsGolden(const core::data::Data::Game& game) {
    auto* golden = GoldenSlot::Feature::Instance();
    return golden && golden->IsSlotGolden(game);
}

bool IsExtraBet(const core::data::Data::Game& game) {
    if (!HasCategory(game, "extra-bet")) {
        return false;
    }
    auto* data = core::data::DataManager::Running();
    return data && data->ContentControl().IsGameInCluster("extra-bet", game.Slug());
}

}  // namespace

std::optional<std::string> RudevavOverlayAddress(RudevavType type) {
    switch (type) {
        case RudevavType::JokerRudevav:
            return "rudevav-joker/prefabs/JokerRudevavOverlay";
        case RudevavType::ClubRudevav:
            return "clubs/prefabs/ClubRudevavOverlay";
        case RudevavType::MegaRudevav:
            return "megarudevav/images/MegaRudevavOverlay";
        case RudevavType::JumboRudevav:
            return "jumborudevav/prefabs/JumboRudevavOverlay";
        case RudevavType::Rudevav:
        case RudevavType::HighrollerRudevav:
            return "rudevav/prefabs/RudevavOverlay";
    }
    return std::nullopt;
}

std::vector<std::string> LobbyIconOverlays(const core::data::Data::Game& game, IconShape shape) {
    std::vector<std::string> addresses;
    auto add = [&addresses](std::string_view address) { addresses.emplace_back(address); };
    if (game.Rudevavs().size() == 1 && game.Rudevavs().front()) {
        if (auto rudevav = RudevavOverlayAddress(game.Rudevavs().front()->Type())) {
            addresses.push_back(std::move(*rudevav));
        }
    }
    const bool golden = IsGolden(game);
    if (shape == IconShape::Rect && golden) {
        add(GoldenSlot::Feature::FrameOverlayAddress);
    }
    if (HasSpecialSpins(game)) {
        add(SpecialSpinsOverlayAddress);
    }
    if (HasCategory(game, "flash")) {
        add(FlashOverlayAddress);
    }
    if (shape == IconShape::Round && IsExtraBet(game)) {
        add(ExtraBetOverlayAddress);
    }
    if (game.UnlockLevel() > 1) {
        add(LevelLockOverlayAddress);
    }
    if (game.UnlockGroup() > 0) {
        add(LoyaltyLockOverlayAddress);
    }
    if (shape == IconShape::Round && golden) {
        add(GoldenSlot::Feature::UnderlayAddress);
    }
    if (LobbySkins::UseSingleRow()) {
        add(PublisherOverlayAddress);
    }
    return addresses;
}

}  // namespace features::lobby::GameIcons
