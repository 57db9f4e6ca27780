/*
 * Runs the dialog that offers spins on one game for jokers. Initialize takes the price, the spin
 * count and the game's slug from the scene parameter and fills the label; OnTapPurchaseButton
 * later resolves the slug and hands the game to the feature, which does the buying.
 */
#include "features/lobby/jokerrudevav/BuyJokerRudevavSpinsScene.h"

#include <optional>

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/jokerrudevav/JokerRudevavFeature.h"
#include "features/lobby/jokerrudevav/JokerRudevavLogChannel.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/extensions/TypedReads.h"
#include "ui/LocalizedText.h"

namespace features::lobby::JokerRudevav {

namespace {

constexpr std::string_view LogTag = features::lobby::JokerRudevav::LogChannelName;

// A whole number stored as any of the usual integer types.
std::optional<std::int64_t> WholeNumber(const core::scenes::SceneParameter& parameter,
                                        std::string_view key) {
    using foundation::ExtensionMethods::TryGetValueAs;
    // Each width is tried in turn, so the code opening the scene may store either a 32-bit or a
    // 64-bit integer.
    if (std::int32_t value = 0; TryGetValueAs(parameter, key, value)) {
        return value;
    }
    if (std::int64_t value = 0; TryGetValueAs(parameter, key, value)) {
        return value;
    }
    return std::nullopt;
}

}  // namespace

void BuyJokerRudevavSpinsScene::Initialize(const core::scenes::SceneParameter& parameter) {
    const auto amount = WholeNumber(parameter, "jokerAmount");
    const auto spins = WholeNumber(parameter, "spins");
    std::string slug;
    // Everything is checked before a member is set, so a refused parameter leaves _gameSlug
    // untouched. Only presence is tested for the numbers: 0 is accepted.
    if (!amount || !spins ||
        !foundation::ExtensionMethods::TryGetValueAs(parameter, "gameSlug", slug) || slug.empty()) {
        foundation::Log::Error(
            "BuyJokerRudevavSpinsScene needs \"jokerAmount\", \"spins\" and \"gameSlug\"", LogTag);
        CloseScene();
        return;
    }
    _jokerAmount = *amount;
    _spins = *spins;
    _gameSlug = std::move(slug);
    if (label) {
        // With jokerAmount 50 and spins 10 the text gets "50", a space and the joker icon for the
        // first placeholder, and "10" for the second.
        label->SetReplacements("jokerAmount",
                               std::to_string(_jokerAmount) + " " + foundation::TextIcons::Joker(),
                               "spins", std::to_string(_spins));
    }
}

void BuyJokerRudevavSpinsScene::OnTapPurchaseButton() {
    // Closing first means the dialog goes away on every path, even when no purchase follows.
    // _gameSlug is still read afterwards, so this object has to outlive the call.
    CloseScene();
    if (_gameSlug.empty()) {
        return;
    }
    auto game = core::l10n::CoreExtensionMethods::ToGame(_gameSlug);
    // The lookup can return a game that is not valid, so a null test alone would not be enough.
    if (!game || !game->IsValid()) {
        foundation::Log::Warning(
            "Joker rudevav purchase: " + _gameSlug + " is not in the catalogue", LogTag);
        return;
    }
    if (auto* feature = Feature::Instance()) {
        feature->BuyJokerRudevavSpins(game);
    }
}

}  // namespace features::lobby::JokerRudevav
