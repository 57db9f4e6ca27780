/*
 * Runs the chest screen: it draws the feature's stored state, refreshes it from the backend and
 * sends claims and task swaps. Initialize subscribes first and then starts a tasks request; later
 * changes come back through the feature's Updated event into DataUpdated, which redraws the cards.
 * _isOpened marks that a claim has started and keeps the refresh from showing the cards again.
 * Handlers and coroutines hold a Ref, because the scene can be closed while they wait.
 */
#include "features/collection/vovedarochest/VovedaroChestScene.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <limits>
#include <memory>
#include <string>

#include "core/data/DataManager.h"
#include "core/l10n/LocalizationManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/collection/vovedarochest/Challenge.h"
#include "features/collection/vovedarochest/Chest.h"
#include "features/collection/vovedarochest/Headline.h"
#include "features/collection/vovedarochest/OpenSequence.h"
#include "features/collection/vovedarochest/UpgradeChest.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "features/collection/vovedarochest/VovedaroChestLogChannel.h"
#include "features/collection/vovedarochest/VovedaroChestRequests.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"

namespace features::collection::VovedaroChest {

namespace {

bool EqualsIgnoringCase(const std::string& a, std::string_view b) {
    // The size test must come first: std::equal reads as many characters from b as a has. The
    // unsigned char casts keep tolower defined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Translate(const std::string& slug,
                      const std::optional<core::l10n::TextReplacement>& r = std::nullopt) {
    auto* localization = core::l10n::LocalizationManager::Running();
    // Without a running localization the slug itself is shown.
    return localization ? localization->GetTranslatedText(slug, r) : slug;
}

// Only the key's presence counts; the stored number is ignored.
bool Stored(std::string_view key) {
    int value = 0;
    return foundation::LocalStorage::TryGetPlayerPref(key, value);
}

}  // namespace

// The order matters: the subscriptions exist before the request can change the feature, and
// CheckOpenParameter runs before RefreshFeatureData, which looks at _isOpened. The flags are reset
// so that each Initialize starts a new visit.
void VovedaroChestScene::Initialize(const core::scenes::SceneParameter& parameter) {
    _isOpened = false;
    _tutorialShown = false;
    _sceneParameter = parameter;
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<VovedaroChestScene> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* scene = self.Get()) {
            scene->DataUpdated(updated);
        }
    });
    _goldChest = feature->GoldChestPurchaseSuccess.SubscribeScoped([self] {
        if (auto* scene = self.Get()) {
            scene->OnChestPurchase();
        }
    });
    if (auto* title = headline.Get()) {
        title->Initialize();
    }
    if (auto* panel = upgradeChest.Get()) {
        panel->Initialize(feature->UpgradeChestData());
    }
    CheckOpenParameter();
    if (auto* view = chest.Get()) {
        _tapUpgrade = view->OnTapUpgrade.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->OnTapUpgrade();
            }
        });
        // The end of the chest's OnColdDown path is the same full redraw as a data change.
        _coldDown = view->OnColdDown.SubscribeScoped([self](Feature& updated) {
            if (auto* scene = self.Get()) {
                scene->DataUpdated(updated);
            }
        });
    }
    // Draws the skin from the chest already stored, so the view need not wait for the answer.
    UpdateChest();
    RefreshFeatureData().Forget(LogChannelName);
}

void VovedaroChestScene::CheckOpenParameter() {
    const auto* feature = Feature::Instance();
    std::string goTo;
    if (!feature || !_sceneParameter ||
        !foundation::ExtensionMethods::TryGetValueAs(*_sceneParameter, "goto", goTo)) {
        return;
    }
    // A "goto" of "Open" or "OPEN" works too. A remaining time of zero or less lets the claim
    // start, without a joker; otherwise the scene just opens as usual.
    if (EqualsIgnoringCase(goTo, "open") && feature->Chest().CanBeOpenedIn().count() <= 0) {
        OpenChest(false);
    }
}

void VovedaroChestScene::UpdateChest() {
    const auto* feature = Feature::Instance();
    if (auto* view = chest.Get(); view && feature) {
        view->Initialize(static_cast<ChestSkins>(feature->Chest().IsUpgraded));
    }
}

platform::engine::Task<void> VovedaroChestScene::RefreshFeatureData() {
    const platform::engine::Ref<VovedaroChestScene> self(this);
    const auto answer = co_await std::make_shared<TasksRequest>()->RequestAsync();
    // A claim sent meanwhile ("goto" = "open") owns the display: its sequence hides the cards.
    if (!self || !answer || self->_isOpened) {
        co_return;
    }
    self->UpdateChest();
    auto* panel = self->upgradeChest.Get();
    // The cards stay hidden while the upgrade panel is open, because OnTapUpgrade hid them for it.
    if (auto* holder = self->challengeHolder.Get(); holder && !(panel && panel->IsOpen())) {
        holder->SetActive(true);
    }
    if (auto* view = self->chest.Get()) {
        view->FadeOptionalData(1, 1);
    }
}

// Redraws everything that depends on the feature's data. An empty task list stops it before the
// tutorial, so no overlay is used up on a screen without cards.
void VovedaroChestScene::DataUpdated(Feature& feature) {
    const auto& model = feature.Chest();
    if (model.Tasks.empty()) {
        foundation::Log::Error("Vovedaro Chest data is not yet loaded!", LogChannelName);
        return;
    }
    DisplayTutorial(feature.TutorialFinished());
    auto* view = chest.Get();
    if (view) {
        view->UpdateIndicators();
    }
    // The joker increase texts are filled in only while the chest has the normal skin.
    if (view && view->Skin() == ChestSkins::NormalChest) {
        const std::string price = std::to_string(feature.JokerPriceIncrease());
        if (auto* text = jokerIncreaseTxt.Get()) {
            text->SetText(Translate("fortuna.joker_increase_text",
                                    core::l10n::TextReplacement("amount", price)));
        }
        if (auto* text = jokerIncreaseConfirmBtn.Get()) {
            text->SetText(Translate("fortuna.joker_increase_cta") + " " + price +
                          foundation::TextIcons::JokerBig());
        }
    }
    // All cards are hidden first, so a card left over from a longer list does not stay visible.
    for (const auto& card : challenges) {
        if (auto* target = card.Get()) {
            target->GetObject().SetActive(false);
        }
    }
    // The shorter list sets the limit: two tasks with three cards fill two cards and leave the
    // third hidden.
    for (std::size_t i = 0; i < std::min(model.Tasks.size(), challenges.size()); ++i) {
        if (auto* card = challenges[i].Get()) {
            // Tasks can be swapped only once the tutorial is finished.
            card->SetSwappable(feature.TutorialFinished());
            card->SetTask(model.Tasks[i]);
            card->GetObject().SetActive(true);
        }
    }
    if (view) {
        view->UpdateChest();
    }
}

// Shows at most one overlay in a visit. The first comes when its key is not stored; the second
// needs the first key stored and the tutorial finished, so it appears on a later visit at the
// earliest.
void VovedaroChestScene::DisplayTutorial(bool tutorialFinished) {
    // One overlay per scene instance: a later redraw of the same visit shows no second one.
    if (_tutorialShown) {
        return;
    }
    if (!Stored(Tutorial1Key)) {
        _tutorialShown = true;
        if (auto* overlay = tutorial1.Get()) {
            overlay->SetActive(true);
        }
        // The key is written as soon as the overlay's turn has come, even if no overlay object is
        // set.
        foundation::LocalStorage::SetPlayerPref(Tutorial1Key, 1);
        return;
    }
    if (tutorialFinished && !Stored(Tutorial2Key)) {
        _tutorialShown = true;
        if (auto* overlay = tutorial2.Get()) {
            overlay->SetActive(true);
        }
        foundation::LocalStorage::SetPlayerPref(Tutorial2Key, 1);
    }
}

void VovedaroChestScene::OpenChest(bool useJoker) {
    auto* feature = Feature::Instance();
    auto* data = core::data::DataManager::Running();
    if (!feature) {
        return;
    }
    // A joker claim that the wallet cannot pay goes to the bailout and returns before _isOpened is
    // set, so the player can try again. With a price of 5 and 4 jokers no request is sent.
    if (useJoker && data && data->User().WalletJoker() < feature->JokerPriceClaim()) {
        data->User().TryJokerBailout(std::numeric_limits<std::int32_t>::max(), {});
        return;
    }
    if (_isOpened) {
        return;
    }
    // Set before the request is sent, so a second tap during the wait starts no second claim.
    _isOpened = true;
    Claim(useJoker).Forget(LogChannelName);
}

platform::engine::Task<void> VovedaroChestScene::Claim(bool useJoker) {
    const platform::engine::Ref<VovedaroChestScene> self(this);
    const auto answer = co_await std::make_shared<ClaimChestRequest>(useJoker)->RequestAsync();
    auto* feature = Feature::Instance();
    if (!self || !answer || !feature) {
        co_return;
    }
    // Routines of this scene are stopped before the opening sequence takes over the display.
    self->StopAllRoutines();
    if (auto* view = self->chest.Get()) {
        view->SetButtonVisibility(false);
    }
    if (auto* sequence = self->openSequence.Get()) {
        // ClaimChestRequest has put the rewards into the feature before the wait ended, so they
        // are read from there.
        sequence->Play(feature->Rewards());
    }
}

void VovedaroChestScene::SwapTask(std::int32_t id, bool useJoker) {
    auto* data = core::data::DataManager::Running();
    if (useJoker && data && data->User().WalletJoker() < 1) {
        data->User().TryJokerBailout(1, {});
        return;
    }
    // Nothing waits for the answer here: the request stores the new chest in the feature, and
    // Updated then brings the new card through DataUpdated.
    std::make_shared<ReRollRequest>(id, useJoker)->Request();
}

void VovedaroChestScene::OnTapUpgrade() {
    if (auto* panel = upgradeChest.Get()) {
        panel->Show();
        panel->HideChallenges();
    }
}

void VovedaroChestScene::OnChestPurchase() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        // The reload runs Initialize again, which draws the chest with its new level.
        scenes->ReloadCurrentOverlayScene();
    }
}

void VovedaroChestScene::CollectRewards() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        // The parameter is dropped on purpose: with "goto" set to "open" still there, the reloaded
        // scene would go through the open check again.
        scenes->ReloadCurrentOverlaySceneWithNoParameter();
    }
}

void VovedaroChestScene::OpenFaqLayer() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenFAQLayer();
    }
}

// Assigning an empty subscription ends the old one. Doing it twice is harmless, which matters
// because closing and destroying both come here.
void VovedaroChestScene::Unsubscribe() {
    _updated = {};
    _goldChest = {};
    _tapUpgrade = {};
    _coldDown = {};
}

void VovedaroChestScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    Unsubscribe();
}

void VovedaroChestScene::OnDestroy() {
    // The handlers are released before the base class tears the scene down.
    Unsubscribe();
    SceneController::OnDestroy();
}

}  // namespace features::collection::VovedaroChest
