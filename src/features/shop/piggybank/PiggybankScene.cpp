/*
 * Turns the feature's updates into what the overlay shows, and taps into calls on the feature. A
 * tap doesn't redraw anything itself: the feature changes its data and raises Updated, and
 * OnFeatureUpdated picks the handler by ModifiedBy. The handlers read the feature's data afresh.
 * The scene's own state is the stage on the reward screen and whether the reward was collected.
 * Callbacks that can run later hold a Ref to the scene and check it first.
 */
#include "features/shop/piggybank/PiggybankScene.h"

#include <chrono>
#include <string>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/shop/piggybank/ActionButtons.h"
#include "features/shop/piggybank/GetStampScreen.h"
#include "features/shop/piggybank/Pig.h"
#include "features/shop/piggybank/PiggybankFeature.h"
#include "features/shop/piggybank/RewardScreen.h"
#include "features/shop/piggybank/Selector.h"
#include "features/shop/piggybank/Sidebar.h"
#include "features/shop/piggybank/Subtitles.h"
#include "foundation/Action.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/LocalizedText.h"
#include "ui/SetShown.h"

namespace features::shop::Piggybank {

namespace {

namespace Delayed = foundation::ExtensionMethods;
using platform::engine::Ref;

// Gives the scene object behind a component reference, or nullptr when the reference is empty, so
// optional parts need no check at each call.
template <class T>
platform::engine::Object* ObjectOf(const Ref<T>& ref) {
    auto* component = ref.Get();
    return component ? &component->GetObject() : nullptr;
}

platform::engine::Object* ParentOf(platform::engine::Object* object) {
    return object ? object->Parent() : nullptr;
}

}  // namespace

// The order matters: content is hidden and the handlers are bound before the request goes out, so
// its answer finds a listener.
void PiggybankScene::Initialize(const core::scenes::SceneParameter&) {
    ui::SetShown(content.Get(), false);
    if (auto* group = loader.Get()) {
        group->SetAlpha(0);
    }
    const Ref<PiggybankScene> self(*this);
    // The loader stays transparent for the first 0.3 s. An answer after 0.2 s cancels this action,
    // and the loader never flashes up.
    Delayed::DelayActionWithId(*this, LoaderId, foundation::Action([self] {
        auto* scene = self.Get();
        if (auto* group = scene ? scene->loader.Get() : nullptr) {
            group->SetAlpha(1);
        }
    }),
                               LoaderDelay);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* scene = self.Get()) {
            scene->OnFeatureUpdated(updated);
        }
    });
    if (auto* buttons = actionButtons.Get()) {
        // The button and selector handlers look the feature up at each tap instead of keeping a
        // pointer, so a tap after the feature is gone does nothing.
        _buy = buttons->BuyButtonClicked.SubscribeScoped([] {
            if (auto* live = Feature::Instance()) {
                live->StartBuyProcess();
            }
        });
        _free = buttons->FreeButtonClicked.SubscribeScoped([] {
            if (auto* live = Feature::Instance()) {
                live->FreeUnlockProcess();
            }
        });
    }
    if (auto* stages = selector.Get()) {
        _selection = stages->SelectionChanged.SubscribeScoped([](int stage) {
            if (auto* live = Feature::Instance()) {
                live->ChangeSelectedStage(stage);
            }
        });
    }
    feature->RequestInitData(false);
}

// ModifiedBy holds one value, the last change, so a handler can't count on an earlier change
// having been drawn.
void PiggybankScene::OnFeatureUpdated(Feature&) {
    switch (Feature::Instance()->Data().ModifiedBy) {
        case ModifiedBy::Init:
            OnInitDataChanged();
            break;
        case ModifiedBy::StageSelectionChanged:
            OnSelectedStageChanged();
            break;
        case ModifiedBy::PaymentSucceeded:
            OnPaymentSucceeded();
            break;
        case ModifiedBy::Collect:
            OnCollected();
            break;
        case ModifiedBy::FeatureTeaserProgress:
            break;
    }
}

void PiggybankScene::RemoveLoaderAndActivateContent() {
    Delayed::ClearDelayedActionWithId(*this, LoaderId);
    ui::SetShown(content.Get(), true);
    ui::SetShown(ObjectOf(loader), false);
}

void PiggybankScene::DisplayPrice() {
    const FeatureData& data = Feature::Instance()->Data();
    if (auto* buttons = actionButtons.Get()) {
        const StageInfo& info = data.Info(data.SelectedStage);
        buttons->DisplayPrice(info.PriceInCents, info.PriceCentsWas);
    }
}

// Runs for each "get" answer, not just the first, so it must set every part anew. A crack waiting
// to be collected skips the normal view and goes straight to the reward screen.
void PiggybankScene::OnInitDataChanged() {
    const FeatureData& data = Feature::Instance()->Data();
    RemoveLoaderAndActivateContent();
    if (data.State != State::Collectable) {
        const int max = data.MaxAvailableStage();
        // The share text has two uses: the countdown during a sale, otherwise the percentage,
        // whose parent shows only while no stage is available (max 0).
        if (data.Sale) {
            // The action repeats until UpdateTimerText clears it. At 0.95 s, just under a second,
            // a slightly late tick seldom skips a displayed second.
            Delayed::DelayActionWithId(*this, TimerId,
                                       foundation::Action(this, &PiggybankScene::UpdateTimerText),
                                       TimerInterval, -1, true);
        } else if (auto* text = share.Get()) {
            text->SetReplacements("percentAmount", std::to_string(data.Share) + "%\n", "", "");
            ui::SetShown(ParentOf(&text->GetObject()), max < 1);
        }
        if (auto* text = level.Get()) {
            text->SetText(std::to_string(data.Level));
        }
        if (auto* view = pig.Get()) {
            view->Init(data.SelectedStage);
        }
        if (auto* stages = selector.Get()) {
            // The selector gets the rewards of all stages, including those not reached yet, with
            // the chip multiplier passed separately.
            std::array<std::int64_t, StageCount> rewards{};
            for (int i = 0; i < StageCount; ++i) {
                rewards[static_cast<std::size_t>(i)] =
                    data.StageInfos[static_cast<std::size_t>(i)].Reward;
            }
            stages->Init(max, data.Progress, rewards, data.GetChipMultiplier());
        }
        if (auto* buttons = actionButtons.Get()) {
            // The two flags are independent: with max 0 and a free unlock item the call is
            // Init(false, true).
            buttons->Init(max > 0, data.IsFreeCollectAvailable || data.HasFreeUnlockItem);
        }
        // With no stage available there is no price to show.
        if (max > 0) {
            DisplayPrice();
        }
        if (auto* lines = subtitles.Get()) {
            // The subtitles take the last stage's reward, whichever stage is selected.
            lines->Init(data.SelectedStage, data.StageInfos.back().Reward);
        }
    } else {
        ShowRewardScreen(data.SelectedStage, false);
    }
    if (auto* side = sidebar.Get()) {
        side->SetStamps(data.Stamps);
        side->SetSpins(Feature::GetBoosterSpins());
        side->SetFreeHammer(data.FreeUnlockItemAmount);
    }
}

// Uses server time, so a wrong device clock doesn't shift the countdown. With the end at 1000 and
// now 940, 60 s are shown; at 1000 the timer clears itself and the text becomes "-". Loading new
// data after the sale is left to the feature.
void PiggybankScene::UpdateTimerText() {
    auto* feature = Feature::Instance();
    auto* text = share.Get();
    if (!feature || !text) {
        return;
    }
    const auto now =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    const std::chrono::seconds remaining(feature->SaleExpire() - now);
    if (remaining.count() <= 0) {
        Delayed::ClearDelayedActionWithId(*this, TimerId);
        text->SetText("-");
        return;
    }
    text->SetText(core::l10n::CoreExtensionMethods::Formatted(remaining, true, true));
}

// A selection change moves the existing pig with ChangeState; Init is kept for fresh data.
void PiggybankScene::OnSelectedStageChanged() {
    const FeatureData& data = Feature::Instance()->Data();
    if (auto* view = pig.Get()) {
        view->ChangeState(data.SelectedStage);
    }
    DisplayPrice();
}

void PiggybankScene::OnPaymentSucceeded() {
    ShowRewardScreen(Feature::Instance()->Data().SelectedStage, true);
}

// Hides the normal view, then opens the reward screen, either through the pig's crack or at once
// with the pig already broken.
void PiggybankScene::ShowRewardScreen(int stage, bool playCrack) {
    ui::SetShown(ObjectOf(selector), false);
    ui::SetShown(ObjectOf(subtitles), false);
    ui::SetShown(ObjectOf(actionButtons), false);
    ui::SetShown(ParentOf(ObjectOf(share)), false);
    ui::SetShown(ParentOf(ObjectOf(level)), false);
    ui::SetShown(ObjectOf(sidebar), false);
    // The reward lookup needs a stage of at least 1, so stage 0 shows the reward of stage 1.
    const int shown = stage < 1 ? 1 : stage;
    const std::int64_t reward = Feature::Instance()->Data().Info(shown).Reward;
    const Ref<PiggybankScene> self(*this);
    // The amount is read before the crack plays, so a data change meanwhile doesn't alter it.
    // _rewardStage is set only when the screen opens; until then RewardStage() keeps its old
    // value, which PiggybankLine relies on.
    auto open = [self, shown, reward] {
        auto* scene = self.Get();
        if (auto* screen = scene ? scene->rewardScreen.Get() : nullptr) {
            scene->_rewardStage = shown;
            screen->Show(reward);
        }
    };
    auto* view = pig.Get();
    // The pig receives the opening step as a callback. Without a pig the screen opens directly, so
    // the reward can still be collected.
    if (playCrack && view) {
        view->Collect(open);
        return;
    }
    if (view) {
        view->Crashed(stage);
    }
    open();
}

// The stamp screen appears only after a crack that wasn't a free collect and did change the
// stamps. With StampChanged true and Stamps 3 it shows 3, and its callback closes the scene; in
// the other cases the scene closes at once.
void PiggybankScene::OnCollected() {
    const FeatureData& data = Feature::Instance()->Data();
    _collected = true;
    auto* stamp = getStampScreen.Get();
    if (data.IsFreeCollectAvailable || !data.StampChanged || !stamp) {
        CloseScene();
        return;
    }
    const Ref<PiggybankScene> self(*this);
    stamp->Show(data.Stamps, [self] {
        if (auto* scene = self.Get()) {
            scene->CloseScene();
        }
    });
}

void PiggybankScene::OnHelpClicked() {
    if (auto* feature = Feature::Instance()) {
        feature->ShowInfoLayerScene();
    }
}

void PiggybankScene::OnSidebarStampCardClicked() {
    if (auto* feature = Feature::Instance()) {
        feature->ShowStampCardScene();
    }
}

void PiggybankScene::OnSidebarBoosterClicked() {
    Feature::ShowBoosterInventory();
}

// Only starts the collect. The scene moves on in OnCollected when the feature reports Collect; a
// failed call raises no update, so the reward screen stays.
void PiggybankScene::OnRewardScreenCollectClicked() {
    if (auto* feature = Feature::Instance()) {
        feature->CollectBoughtReward();
    }
}

void PiggybankScene::OnRequestCloseScene() {
    // Read before the base call, which can start the closing itself. A repeated request while
    // closing then sends no second "get".
    const bool wasClosing = IsClosing();
    SceneController::OnRequestCloseScene();
    if (!wasClosing) {
        if (auto* feature = Feature::Instance()) {
            feature->RequestInitData(false);
        }
    }
}

// Dropping the subscriptions here ends the feature's updates and the tap handlers together with
// the scene.
void PiggybankScene::OnDestroy() {
    SceneController::OnDestroy();
    _updated.Reset();
    _buy.Reset();
    _free.Reset();
    _selection.Reset();
}

}  // namespace features::shop::Piggybank
