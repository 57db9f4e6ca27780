/*
 * Runs the level-up popup from opening to closing. Initialize reads the parameters, fills the
 * labels and starts two timers, one that unlocks the background and one that closes the popup. The
 * cards are dealt by a coroutine while the chip total counts up separately; both work on what
 * Initialize stored, so it must run first. The ways of closing meet in CloseScene, which acts
 * once.
 */
#include "features/progression/levelup/LevelUpScene.h"

#include <utility>

#include "content/SceneSkeleton.h"
#include "core/app/Session.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/progression/levelroadmap/LevelRoadmapFeature.h"
#include "features/progression/levelup/LevelUpReward.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/Numbers.h"
#include "foundation/extensions/TypedReads.h"
#include "foundation/internal/Ascii.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"

namespace features::progression::LevelUp {

namespace {

using core::l10n::CoreExtensionMethods;
using platform::engine::WaitForSeconds;

// One static set, created on first use and shared by all popups; SetServices replaces it as a
// whole.
LevelUpScene::Services& CurrentServices() {
    static LevelUpScene::Services services;
    return services;
}

std::string ChipIcon() {
    return foundation::TextIcons::Chip(foundation::SkinManager::ActiveSkin().value_or(""));
}

}  // namespace

void LevelUpScene::SetServices(Services services) {
    CurrentServices() = std::move(services);
}

// The leading blank belongs to the result, so callers append it directly: a value rounded to 15
// gives " +15%", and the player line reads "loyalty +15%".
std::string LevelUpScene::BonusSuffix(float extraChips) {
    return " +" + std::to_string(foundation::ExtensionMethods::ToPercentRound(extraChips)) + "%";
}

// Gives 0 while the loyalty feature has no instance, which callers treat as no bonus to show.
float LevelUpScene::ExtraChips() {
    const auto* loyalty = Loyalty::Feature::Instance();
    return loyalty ? loyalty->Benefits().ExtraChips : 0.0F;
}

void LevelUpScene::Initialize(const core::scenes::SceneParameter& parameter) {
    // Locked until the second timer below fires, so a tap left over from play does not dismiss the
    // popup at once.
    if (background) {
        background->SetInteractable(false);
    }
    // Set before the read, so the debug level remains when the parameter holds no level.
    _level = debugLevel;
    foundation::ExtensionMethods::TryGetValueAs(parameter, "level", _level);
    if (levelText) {
        levelText->SetText(std::to_string(_level));
    }
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "rewardParams", _paramsToDisplay)) {
        _paramsToDisplay = debugParameters;
    }
    for (const auto& card : _paramsToDisplay) {
        // The slug is compared without regard to case. The loop ends at the first match, so with
        // chips cards of 100 and 200 the total is 100.
        if (!foundation::internal::EqualsIgnoreCase(card.slug, "chips")) {
            continue;
        }
        _hasChipsCard = true;
        _totalChipsAmount = card.amount;
        if (chipsAmount) {
            // Shows zero from the start, where the count of TransferChips begins, so the label
            // does not stay blank until then.
            chipsAmount->SetText("0 " + ChipIcon());
        }
        if (loyaltyBonus && loyaltyBonus->GetObject().Parent()) {
            const float extra = ExtraChips();
            // Switches the holder rather than the text, so the whole line disappears when there is
            // no bonus.
            loyaltyBonus->GetObject().Parent()->SetActive(extra > 0);
            if (extra > 0) {
                loyaltyBonus->SetText(content::Translated("levelup.loyalty_bonus") +
                                      BonusSuffix(extra));
            }
        }
        break;
    }
    // Both timers capture a Ref because the player may close the popup before they fire.
    const platform::engine::Ref<LevelUpScene> self(*this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* popup = self.Get()) {
                popup->CloseScene();
            }
        },
        CloseAfterSeconds);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            auto* popup = self.Get();
            if (popup && popup->background) {
                popup->background->SetInteractable(true);
            }
        },
        ClosableAfterSeconds);
    // Set once the level and cards are filled, since LevelUpLine reads them as soon as it sees the
    // flag.
    _initialized = true;
    // Without a value neither effect starts here, and ShowRewards and TransferChips are left to be
    // called separately.
    if (introChipsSeconds) {
        ShowRewards();
        TransferChips(*introChipsSeconds);
    }
}

void LevelUpScene::ShowRewards() {
    StartRoutine(Deal());
}

// Creates the cards together after the first delay, then fills them one per interval with a sound
// each.
platform::engine::Routine LevelUpScene::Deal() {
    co_await WaitForSeconds{DealDelaySeconds};
    std::vector<LevelUpReward*> cards;
    // Without a builder or holder the list stays empty, the loop is skipped and onRewardsDisplayed
    // is still raised. Otherwise there is one card per parameter, so the shared index below stays
    // in range.
    if (rewardPrefab && rewardHolder) {
        for (std::size_t i = 0; i < _paramsToDisplay.size(); ++i) {
            cards.push_back(&rewardPrefab(*rewardHolder));
        }
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->DisplayReward(_paramsToDisplay[i]);
        _dealt.push_back(cards[i]);
        if (jukebox) {
            jukebox->PlayTrack("reward");
        }
        co_await WaitForSeconds{DealIntervalSeconds};
    }
    // Comes after the wait that follows the last card, so listeners hear of it one interval after
    // that card was filled.
    onRewardsDisplayed.Raise();
}

// Counts from 0 to the stored total over the given seconds, passing each value to ShowChips. The
// tween is given this popup as its target.
void LevelUpScene::TransferChips(double seconds) {
    const platform::engine::Ref<LevelUpScene> self(*this);
    foundation::GelvUtils::NumberStreamEffect(0, _totalChipsAmount, static_cast<float>(seconds),
                                              [self](std::int64_t value) {
                                                  if (auto* popup = self.Get()) {
                                                      popup->ShowChips(value);
                                                  }
                                              })
        .SetTarget(*this);
}

void LevelUpScene::ShowChips(std::int64_t amount) {
    if (chipsAmount) {
        chipsAmount->SetText(CoreExtensionMethods::ToChipString(amount) + " " + ChipIcon());
    }
}

// Reached by a background tap, by the timer and through CloseSceneAndGoBack. The flag keeps a
// second call from repeating the roadmap check and the session reload.
void LevelUpScene::CloseScene() {
    if (_closed) {
        return;
    }
    _closed = true;
    if (auto* roadmap = LevelRoadmap::Feature::Instance()) {
        roadmap->OnLevelUpCheck();
    }
    // A supplied reload replaces the default one; the current session is reloaded only when none
    // was set. The popup itself closes last, after these calls.
    if (const auto& reload = CurrentServices().reloadSession) {
        reload();
    } else if (auto* session = core::app::Session::Current()) {
        session->Reload(false);
    }
    SceneController::CloseScene();
}

void LevelUpScene::CloseSceneAndGoBack() {
    CloseScene();
}

}  // namespace features::progression::LevelUp
