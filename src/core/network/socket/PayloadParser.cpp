/*
 * Applies a payload push to the user data and the game catalogue, and opens the level-up popup
 * when the push reports one. Each member of the user object is optional and is applied as soon as
 * it is read, so an exception keeps what was already set and skips the rest. The wallet comes
 * last: it is set directly, or by a delayed action when the push carries a round with a win.
 */
#include "core/network/socket/PayloadParser.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/base/FeatureAddresses.h"
#include "core/base/LevelUpRewardParams.h"
#include "core/network/requests/games/IGamesSink.h"
#include "core/network/requests/user/IUserDataSink.h"
#include "core/network/socket/internal/PushReads.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"

namespace core::network {
namespace {

namespace json = foundation::json;
using data::RewardHelper::LevelUpRewardParams;
using internal::HasContent;
using internal::MalformedPush;
using internal::Member;
using internal::ReadAs;
using internal::RequireMember;

// The first of the keys that is present, read as T; fallback when none is.
template <class T>
T FirstOf(const json::Value& card, std::initializer_list<std::string_view> keys, T fallback) {
    // The order of the keys is their priority: with diffAbs 5 and bonusAbs 9 the result is 5. The
    // path handed to ReadAs names the key that matched.
    for (auto key : keys) {
        if (auto value = Member(card, key)) {
            return ReadAs<T>(*value, "newCards[]." + std::string(key));
        }
    }
    return fallback;
}

LevelUpRewardParams ReadCard(const json::Value& card) {
    if (!card.IsObject()) {
        throw MalformedPush("a level-up card is not an object: " + card.Dump());
    }
    LevelUpRewardParams params;
    // A card without type or slug keeps the defaults of LevelUpRewardParams, and absent numbers
    // become 0.
    if (auto type = Member(card, "type")) {
        params.rewardType = data::RewardHelper::RewardTypeFromName(type->ToText());
    }
    if (auto slug = Member(card, "slug")) {
        params.slug = ReadAs<std::string>(*slug, "newCards[].slug");
    }
    params.amount = FirstOf<std::int64_t>(card, {"amount"}, 0);
    params.difference = FirstOf<std::int64_t>(card, {"diffAbs", "bonusAbs"}, 0);
    params.diffPercentage = FirstOf<std::int32_t>(card, {"diffPct", "bonusPct"}, 0);
    return params;
}

void ApplyWallet(IUserDataSink& userData, const json::Value& user) {
    if (auto wallet = Member(user, "wallet")) {
        // Both balances are read before either is set, so a wallet that fails to read changes
        // neither.
        const Wallet values = internal::ReadWallet(*wallet, "payload.user.wallet");
        userData.SetWalletChips(values.Chips);
        userData.SetWalletReal(values.Real);
    }
}

}  // namespace

void PayloadParser::ParseMessage(const json::Value& message) {
    const auto payload = Member(message, "payload");
    const auto user = payload ? Member(*payload, "user") : std::nullopt;
    // A push without a user object is ignored silently, even if it carries a round, and still
    // counts as handled.
    if (!user) {
        return;
    }
    // Both services are demanded before the first setter runs, so a missing one leaves the user
    // data untouched.
    auto& userData = internal::Require(_services.userData, "user data");
    auto& games = internal::Require(_services.games, "game catalogue");

    if (auto level = Member(*user, "level")) {
        userData.SetLevel(ReadAs<std::int32_t>(*level, "payload.user.level"));
    }
    if (auto progress = Member(*user, "levelProgress")) {
        userData.SetLevelProgress(ReadAs<float>(*progress, "payload.user.levelProgress"));
    }
    // This has to come before the levelUp block, which asks userData.IsMaxLevel() to choose the
    // popup scene.
    if (auto maxLevel = Member(*user, "maxLevel")) {
        userData.SetIsMaxLevel(ReadAs<bool>(*maxLevel, "payload.user.maxLevel"));
    }
    if (auto jokers = Member(*user, "rudevavJoker")) {
        userData.SetWalletJoker(ReadAs<std::int32_t>(*jokers, "payload.user.rudevavJoker"));
    }

    // A value that HasContent turns down is skipped here instead of failing the object check
    // below.
    if (auto rudevavData = Member(*user, "rudevavData"); rudevavData && HasContent(*rudevavData)) {
        if (!rudevavData->IsObject()) {
            throw MalformedPush("payload.user.rudevavData is not an object");
        }
        if (auto rudevavs = Member(*rudevavData, "rudevavs")) {
            if (!rudevavs->IsArray()) {
                throw MalformedPush("payload.user.rudevavData.rudevavs is not an array");
            }
            // Entries take effect one by one: if rudevavs[2] fails to read, the amounts of entries
            // 0 and 1 stay set and the rest of the push is skipped.
            for (std::size_t i = 0; i < rudevavs->Size(); ++i) {
                const auto entry = rudevavs->At(i);
                const std::string path = "rudevavs[" + std::to_string(i) + "]";
                const auto slug = ReadAs<std::string>(RequireMember(entry, "slug", path), path);
                const auto amount =
                    ReadAs<std::int64_t>(RequireMember(entry, "amount", path), path + ".amount");
                games.SetRudevavAmount(slug, amount);
            }
        }
    }

    if (auto levelUp = Member(*user, "levelUp")) {
        const auto cards = Member(*levelUp, "cards");
        const auto newCards = cards ? Member(*cards, "newCards") : std::nullopt;
        if (!newCards || !newCards->IsArray()) {
            throw MalformedPush("payload.user.levelUp lacks the array cards.newCards");
        }
        // newLevel goes only to the popup; the user's own level is set from the "level" member
        // above.
        const auto newLevel = ReadAs<std::int32_t>(
            RequireMember(*levelUp, "newLevel", "payload.user.levelUp"), "levelUp.newLevel");
        std::vector<LevelUpRewardParams> rewardParams;
        rewardParams.reserve(newCards->Size());
        // All cards are read before the popup is requested, so one bad card means no popup rather
        // than a partial list.
        for (std::size_t i = 0; i < newCards->Size(); ++i) {
            rewardParams.push_back(ReadCard(newCards->At(i)));
        }
        if (!_services.showPopupScene) {
            throw std::logic_error("no popup service for the main socket");
        }
        foundation::SceneParameter parameters("level", newLevel);
        parameters.Add("rewardParams", std::move(rewardParams));
        _services.showPopupScene(scenes::FeatureAddresses::Get(
                                     userData.IsMaxLevel() ? scenes::FeatureAddresses::MaxLevel
                                                           : scenes::FeatureAddresses::LevelUp),
                                 std::move(parameters));
    }

    if (Member(*payload, "round")) {
        const auto round = *Member(*payload, "round");
        bool walletDelayed = false;
        const auto win = Member(*payload, "winAmount");
        // winAmount sits beside round in the payload, not inside it, and counts as 0 when absent.
        // With winAmount 500 and betAmount 20, the win is reported, the wallet is delayed and the
        // bet size becomes 20. With winAmount 0, only the bet is set and the wallet follows at
        // once.
        const std::int64_t winAmount = win ? ReadAs<std::int64_t>(*win, "payload.winAmount") : 0;
        if (winAmount >= 1) {
            foundation::Log::Print("Received Win with Amount: " + std::to_string(winAmount),
                                   foundation::LogChannel::MainSocket);
            games.GameWinReceived(winAmount);
            auto* root = _services.root.Get();
            if (root == nullptr) {
                throw std::logic_error("no root object for the delayed wallet update");
            }
            IUserDataSink* sink = &userData;
            // The user object is copied because the message is gone by the time the action runs.
            // The sink is a plain pointer and has to outlive the delay.
            const json::Value userObject = *user;
            foundation::ExtensionMethods::DelayActionWithId(
                *root, kWalletUpdateDelayId,
                [sink, userObject] {
                    // The action runs after ParseMessage has returned, out of reach of the
                    // socket's own catch, so failures must be caught here.
                    try {
                        ApplyWallet(*sink, userObject);
                    } catch (const std::exception& e) {
                        foundation::Log::Warning(
                            std::string("Delayed wallet update failed: ") + e.what(),
                            foundation::LogChannel::MainSocket);
                    }
                },
                kWalletUpdateDelay);
            walletDelayed = true;
        }
        if (auto bet = Member(round, "betAmount")) {
            const auto betAmount = ReadAs<std::int64_t>(*bet, "payload.round.betAmount");
            // A bet of 0 leaves the current bet size unchanged.
            if (betAmount != 0) {
                games.SetBetSize(betAmount);
            }
        }
        // The delayed action now has the wallet; falling through would set the new balances
        // immediately and defeat the delay.
        if (walletDelayed) {
            return;
        }
    }

    ApplyWallet(userData, *user);
}

}  // namespace core::network
