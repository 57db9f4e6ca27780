/*
 * Presents the open club win held by the feature and lets the player collect it. Initialize copies
 * that win, starts a counting tween for its chips and picks the headline, which for another winner
 * waits on an asynchronous avatar load. Both callbacks hold engine references instead of raw
 * pointers, because they can run after their target is gone. OnDestroy ends the tween.
 */
#include "features/social/clubs/RudevavWinScene.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "core/data/AvatarDataCache.h"
#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/ClubsRequests.h"
#include "features/social/clubs/ClubsViewRules.h"
#include "foundation/Log.h"
#include "foundation/assets/GelvUtils.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace features::social::Clubs {

namespace {

// Compares a lower-cased copy, so "Chips" and "CHIPS" both match. The lambda takes unsigned char
// because std::tolower is undefined for negative char values.
bool IsChips(const core::data::SerializedReward& reward) {
    std::string type = reward.Type;
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type == "chips";
}

}  // namespace

std::int64_t RudevavWinScene::WinChips(const Rewards& rewards) {
    const auto count = std::count_if(rewards.begin(), rewards.end(), IsChips);
    // An unexpected count is only logged and does not change the result: chips rewards of 500 and
    // 300 still give 500.
    if (count != 1) {
        foundation::Log::Warning(
            "Club rudevav win with " + std::to_string(count) + " chips rewards", LogChannelName);
    }
    const auto found = std::find_if(rewards.begin(), rewards.end(), IsChips);
    return found == rewards.end() ? 0 : core::data::RewardHelper::ToReward(*found).Amount();
}

void RudevavWinScene::Initialize(const core::scenes::SceneParameter&) {
    const auto* feature = Feature::Instance();
    const auto& rudevav = feature ? feature->ClubRudevav() : nullptr;
    if (!rudevav || !rudevav->openWin) {
        foundation::Log::Warning("Club rudevav win scene without an open win", LogChannelName);
        return;
    }
    // Works on a copy, so the steps below do not depend on the feature keeping this win open.
    const auto win = *rudevav->openWin;
    const std::int64_t chips = WinChips(win.rewards);
    const platform::engine::Ref<platform::ui::Text> share(winningShare.Get());
    _count = foundation::GelvUtils::NumberStreamEffect(
        0, chips, static_cast<float>(CountSeconds), [share](std::int64_t value) {
            // Resolved again on each step, so a step after the text is gone does nothing.
            if (auto* text = share.Get()) {
                text->SetText(core::l10n::CoreExtensionMethods::ToChipString(value, true));
            }
        });
    _count.SetEase(platform::tween::Ease::InQuad);
    const auto& me = feature->Me();
    if (me && me->userId == win.winner) {
        if (auto* text = headline.Get()) {
            text->SetTranslationSlug("clubs.rudevav_win_grand_title");
        }
        // The player's own win needs no name, so no avatar load is started.
        return;
    }
    const std::string winner = win.winner;
    core::data::AvatarDataCache::Load(
        {winner}, [self = platform::engine::Ref<RudevavWinScene>(this),
                   winner](const core::data::AvatarDataCache::AvatarMap& answer) {
            auto* scene = self.Get();
            const auto found = answer.find(winner);
            // An answer without the winner's entry leaves the headline as it is, whereas an entry
            // with no data or an empty name falls through to the "someone" text.
            if (!scene || scene->IsClosing() || found == answer.end()) {
                return;
            }
            if (auto* text = scene->headline.Get()) {
                text->SetReplacements(
                    "username",
                    ViewRules::LiteralMarkup(found->second && !found->second->Name.empty()
                                                 ? found->second->Name
                                                 : Feature::SomeoneString()),
                    "", "");
            }
        });
}

void RudevavWinScene::Collect() {
    // The scene closes without waiting for the request's outcome.
    std::make_shared<CollectRudevavRequest>()->Request();
    CloseScene();
}

void RudevavWinScene::OnDestroy() {
    // Stops the count before the base class tears the scene down.
    _count.Kill();
    SceneController::OnDestroy();
}

}  // namespace features::social::Clubs
