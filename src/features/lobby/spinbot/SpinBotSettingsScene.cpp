/*
 * Lets the player choose bet, spins, a wallet limit and boosters, and copies the choice into the
 * data controller's conditions. Initialize fills the groups from the config and the current
 * wallet; a condition update or the start button then runs UpdateConditions, which reads the
 * controls back. Starting the bot also closes the scene, by a shorter way than an ordinary close
 * request: _closeAtOnce tells CloseRoutine which one to take.
 */
#include "features/lobby/spinbot/SpinBotSettingsScene.h"

#include <algorithm>
#include <optional>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/spinbot/GroupPrefab.h"
#include "features/lobby/spinbot/SpinBotDataController.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "features/lobby/spinbot/SpinBotLogChannel.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/ImgFX.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/ToggleSlider.h"

namespace features::lobby::SpinBot {

namespace {

using foundation::ImgFX;

// The position of value in list; 0 when it is not there.
int IndexOf(const std::vector<std::int64_t>& list, std::int64_t value) {
    const auto at = std::find(list.begin(), list.end(), value);
    return at == list.end() ? 0 : static_cast<int>(at - list.begin());
}

}  // namespace

// Returns 19 rising steps from 5% to 95% of the chips, rounded to whole chips. A wallet of zero or
// less gives 19 zeros. Splitting off the remainder keeps the products small: b * i is at most 19 *
// 19 = 361.
std::vector<std::int64_t> SpinBotSettingsScene::WalletList(std::int64_t chips) {
    // chips * i / 20 in whole numbers, without overflow: chips = 20 a + b.
    const std::int64_t a = std::max<std::int64_t>(chips, 0) / 20;
    const std::int64_t b = std::max<std::int64_t>(chips, 0) % 20;
    std::vector<std::int64_t> list;
    for (std::int64_t i = 1; i <= 19; ++i) {
        std::int64_t value = a * i + (b * i) / 20;
        const std::int64_t twice = 2 * ((b * i) % 20);
        // Rounds to the nearest whole, and a half to the even neighbour. For 50 chips, a is 2 and
        // b is 10: step 1 is 2.5 and stays 2, step 3 is 7.5 and becomes 8.
        if (twice > 20 || (twice == 20 && value % 2 != 0)) {
            ++value;
        }
        list.push_back(value);
    }
    return list;
}

void SpinBotSettingsScene::Initialize(const core::scenes::SceneParameter&) {
    // Computed once per opening: later wallet changes refresh the shown text, but the offered
    // limits keep their values.
    _stopConditionWalletList = WalletList(Feature::WalletChips());
    const platform::engine::Ref<SpinBotSettingsScene> self(this);
    if (auto* feature = Feature::Instance()) {
        _spinBotUpdate = feature->SpinBotUpdate.SubscribeScoped([](const SpinBotStatus&) {});
    }
    _conditionUpdate = Feature::OnConditionUpdate().SubscribeScoped([self] {
        if (auto* scene = self.Get()) {
            scene->UpdateConditions();
        }
    });
    const auto* controller = Feature::RunningDataController();
    // Without a controller or a loaded config the bet and spin groups get empty lists and position
    // 0.
    const auto& config = controller ? controller->GetConfig() : std::nullopt;
    if (auto* group = betGroup.Get()) {
        group->Init(config ? config->bets : std::vector<std::int64_t>{},
                    config ? IndexOf(config->bets, config->defaultBet) : 0);
    }
    if (auto* group = spinGroup.Get()) {
        group->Init(config ? config->spins : std::vector<std::int64_t>{},
                    config ? IndexOf(config->spins, config->defaultSpin) : 0);
    }
    if (auto* group = walletGroup.Get()) {
        group->Init(_stopConditionWalletList, _stopConditionWalletStep);
    }
    ShowWallet();
    if (auto* data = core::data::DataManager::Running()) {
        _userUpdated = data->User().Updated.SubscribeScoped([self](auto&) {
            if (auto* scene = self.Get()) {
                scene->ShowWallet();
            }
        });
    }
    // The wallet limit starts greyed out and locked; OnConditionToggle unlocks it.
    SetWalletConditionLook(false);
}

void SpinBotSettingsScene::ShowWallet() {
    if (auto* text = walletText.Get()) {
        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(Feature::WalletChips()));
    }
}

void SpinBotSettingsScene::SetWalletConditionLook(bool enabled) {
    // Each button is checked before its image is asked for, and images that are not set are
    // skipped in the loop.
    for (auto* image : {walletTextBackground.Get(), minusBtn ? minusBtn->TargetImage() : nullptr,
                        plusBtn ? plusBtn->TargetImage() : nullptr, coin.Get()}) {
        if (!image) {
            continue;
        }
        if (enabled) {
            ImgFX::FadeFromGrey(*image, GreyFadeSeconds, ImgFX::Ease::OutQuad);
        } else {
            ImgFX::FadeToGrey(*image, GreyFadeSeconds, ImgFX::Ease::OutQuad);
        }
    }
    for (auto* button : {minusBtn.Get(), plusBtn.Get()}) {
        if (button) {
            button->SetInteractable(enabled);
        }
    }
}

void SpinBotSettingsScene::OnConditionToggle() {
    const auto* group = walletGroup.Get();
    // The same three conditions decide in UpdateConditions whether a wallet limit is stored, so
    // the two tests must change together or the look would no longer match what is sent.
    SetWalletConditionLook(group && group->ToggleValue() && group->stopConditionToggle);
}

void SpinBotSettingsScene::UpdateConditions() {
    auto* controller = Feature::RunningDataController();
    if (!controller) {
        return;
    }
    // A reference, so the assignments below change the controller's own conditions.
    auto& conditions = controller->GetConditions();
    // Bet and spins keep their earlier value when the group is missing or has nothing selected.
    if (const auto* group = betGroup.Get(); group && group->Value()) {
        conditions.Bet = *group->Value();
    }
    if (const auto* group = spinGroup.Get(); group && group->Value()) {
        conditions.Spins = *group->Value();
    }
    const auto* wallet = walletGroup.Get();
    // Unlike bet and spins, the wallet limit is written each time, so switching the toggle off
    // removes a limit stored earlier.
    conditions.Wallet = wallet && wallet->stopConditionToggle && wallet->ToggleValue()
                            ? wallet->Value()
                            : std::nullopt;
    if (const auto* boosters = boosterToggle.Get()) {
        conditions.UseBoosters = boosters->IsOn();
    }
}

void SpinBotSettingsScene::StartSpinBot() {
    // The controls are read before the start, so that the run uses what is on screen now and not
    // the last reported update.
    UpdateConditions();
    if (auto* feature = Feature::Instance()) {
        feature->StartSpinBot();
    }
    StopListening();
    // Must be set before CloseScene, because CloseRoutine reads it to choose the way of closing.
    _closeAtOnce = true;
    CloseScene();
    using Channel = ui::Jukebox::Channel;
    // Both sounds go through a static call and use no member of this scene, which is already
    // closing.
    ui::Jukebox::PlayOneShot("sounds/sfx/ww_spin_stop", Channel::SFX, 1, 1)
        .Forget(features::lobby::SpinBot::LogChannelName);
    ui::Jukebox::PlayOneShot("sounds/sfx/slot_pling", Channel::SFX, 1, 1)
        .Forget(features::lobby::SpinBot::LogChannelName);
}

void SpinBotSettingsScene::OnRequestCloseScene() {
    StopListening();
    SceneController::OnRequestCloseScene();
}

// An ordinary close keeps the base class's routine; only a start from this scene skips it.
platform::engine::Routine SpinBotSettingsScene::CloseRoutine() {
    if (!_closeAtOnce) {
        return SceneController::CloseRoutine();
    }
    return CloseAtOnce();
}

// The scene goes first; the routine's frame wait then ends with its host.
platform::engine::Routine SpinBotSettingsScene::CloseAtOnce() {
    DestroyScene();
    co_await platform::engine::WaitFrames{1};
}

void SpinBotSettingsScene::OnDestroy() {
    StopListening();
    SceneController::OnDestroy();
}

// Can run up to three times for one scene, from the start, the close request and OnDestroy, so it
// must stay repeatable.
void SpinBotSettingsScene::StopListening() {
    _spinBotUpdate.Reset();
    _conditionUpdate.Reset();
    _userUpdated.Reset();
}

}  // namespace features::lobby::SpinBot
