/*
 * Sends the bonus calls, keeps the latest answer and opens the scenes that show it. The four calls
 * that return bonus data share one path: SendAsync awaits the request, and UpdateFeatureData
 * stores the answer, marks the feature dirty and then runs the callback. The unlock query has its
 * own path, because it returns a yes or no and stores nothing. Scene opening goes through the
 * running scenes manager, with texts and callbacks handed over as scene parameters or through the
 * popup's own handler list.
 */
#include "features/bonuses/dailyloginbonus/DailyLoginBonusFeature.h"

#include <exception>
#include <utility>

#include "core/scenes/ScenesManager.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusRequests.h"
#include "features/bonuses/dailyloginbonus/PopupLayer.h"
#include "features/bonuses/dailyloginbonus/RefuseUnlockLayer.h"
#include "features/bonuses/shared/DailyBonusLogChannel.h"
#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "foundation/UnixTime.h"
#include "platform/engine/Ref.h"

namespace features::bonuses::DailyLoginBonus {

using foundation::Log;

namespace {

// Null while no manager is running, so each caller checks the result before use.
core::scenes::ScenesManager* Scenes() {
    return core::scenes::ScenesManager::Running();
}

}  // namespace

platform::engine::Task<void> Feature::InitializeAsync() {
    // The answer may arrive after the feature is gone, so the callback holds a Ref and not a bare
    // this.
    const platform::engine::Ref<Feature> self(this);
    SendUserLoginRequest([self](const DataResponse& data) {
        if (auto* feature = self.Get()) {
            feature->OnStartUpData(data);
        }
    });
    co_return;
}

void Feature::OnStartUpData(const DataResponse& data) {
    // The answer is already stored when this runs, so HasCollectableReward reads the same record
    // that data refers to.
    if (HasCollectableReward() || data.DayMissed) {
        OpenMainLayer(false);
    }
}

void Feature::SendUserLoginRequest(Callback callback) {
    SendAsync(std::make_shared<UserLoginRequest>(), ModifiedBy::Login, std::move(callback))
        .Forget(DailyBonusLogChannel);
}

void Feature::SendCollectRewardRequest(Callback callback) {
    SendAsync(std::make_shared<CollectRewardRequest>(), ModifiedBy::CollectReward,
              std::move(callback))
        .Forget(DailyBonusLogChannel);
}

void Feature::SendRefuseUnlockRequest(Callback callback) {
    SendAsync(std::make_shared<RefuseUnlockRequest>(), ModifiedBy::RefuseUnlock,
              std::move(callback))
        .Forget(DailyBonusLogChannel);
}

void Feature::SendUnlockDayRequest(Callback callback) {
    SendAsync(std::make_shared<UnlockDayRequest>(), ModifiedBy::UnlockDay, std::move(callback))
        .Forget(DailyBonusLogChannel);
}

void Feature::SendCanUnlockRequest(CanUnlockCallback callback) {
    SendCanUnlockAsync(std::move(callback)).Forget(DailyBonusLogChannel);
}

// The request and the callback are taken by value, so the coroutine owns them across the await;
// references could dangle by the time it resumes.
platform::engine::Task<void> Feature::SendAsync(std::shared_ptr<DataRequest> request,
                                                ModifiedBy kind, Callback callback) {
    const platform::engine::Ref<Feature> self(this);
    const auto response = co_await request->RequestAsync();
    // The feature is checked before its members are touched, since it may have been destroyed
    // during the await. An empty response means the call failed, and the stored data stays as it
    // was.
    if (!self || !response) {
        co_return;
    }
    UpdateFeatureData(kind, response->Data, callback);
}

platform::engine::Task<void> Feature::SendCanUnlockAsync(CanUnlockCallback callback) {
    const platform::engine::Ref<Feature> self(this);
    // The temporary shared pointer lives until the end of this full expression, so the request
    // survives the await.
    const auto response = co_await std::make_shared<CanUnlockRequest>()->RequestAsync();
    if (!self || !response || !callback) {
        co_return;
    }
    try {
        // An answer without data counts as false and still runs the callback, whereas a failed
        // call returns above without running it.
        callback(response->Data && response->Data->CanUnlockDay);
    } catch (const std::exception& e) {
        Log::Error(std::string("DailyLoginBonus: callback failed: ") + e.what(),
                   DailyBonusLogChannel);
    }
}

void Feature::UpdateFeatureData(ModifiedBy kind, const std::optional<DataResponse>& data,
                                const Callback& callback) {
    if (!data) {
        return;
    }
    _data = data;
    // Must follow the assignment, which copies the whole record and with it the default kind,
    // Login.
    _data->ModifiedBy = kind;
    SetDirty();
    if (!callback) {
        return;
    }
    try {
        // The callback gets a reference to the stored record, not a copy. The next answer
        // overwrites that record, so a callback that needs the values later must copy them.
        callback(*_data);
    } catch (const std::exception& e) {
        Log::Error(std::string("DailyLoginBonus: callback failed: ") + e.what(),
                   DailyBonusLogChannel);
    }
}

bool Feature::HasCollectableReward() const {
    return _data && _data->HasCollectableReward();
}

std::chrono::seconds Feature::TimeUntilNextCollect() const {
    if (!_data) {
        return std::chrono::seconds(0);
    }
    // The timestamp is widened to 64 bits before the subtraction. With a timestamp of 5000, a
    // clock at 4900 gives 100 seconds; a clock at 5060 gives -60, which the next line turns into
    // 0.
    const auto left = std::chrono::seconds(static_cast<std::int64_t>(_data->NextLoginTimestamp) -
                                           foundation::UnixTime::CurrentTime());
    return left > std::chrono::seconds(0) ? left : std::chrono::seconds(0);
}

void Feature::OpenMainLayer(bool force) {
    auto* scenes = Scenes();
    if (!scenes) {
        return;
    }
    if (force) {
        scenes->ShowOverlayScene(std::string(MainLayerAddress));
    } else {
        scenes->QueueOverlayScene(std::string(MainLayerAddress));
    }
}

void Feature::GetAndOpenLayer() {
    const platform::engine::Ref<Feature> self(this);
    // The answer's content is ignored, as the callback running at all means that data came. Unlike
    // at start-up, the layer opens even with nothing to collect.
    SendUserLoginRequest([self](const DataResponse&) {
        if (auto* feature = self.Get()) {
            feature->OpenMainLayer(false);
        }
    });
}

void Feature::OpenNoJokerPopup(Action onOk) {
    // Added before the popup is shown, so that the handler is in place by the first tap on OK.
    PopupLayer::AddOnUserTapOk(std::move(onOk));
    if (auto* scenes = Scenes()) {
        scenes->ShowPopupScene(std::string(PopupLayerAddress),
                               foundation::SceneParameter("slug", std::string(NoJokerSlug)));
    }
}

void Feature::OpenBrokenChainPopup(Action onOk) {
    auto* scenes = Scenes();
    // Leaving before the handler is added keeps it from waiting for a popup that will not be
    // shown.
    if (!scenes) {
        return;
    }
    PopupLayer::AddOnUserTapOk(std::move(onOk));
    foundation::SceneParameter parameter("slug", std::string(BrokenChainSlug));
    // The parameter is moved in both branches, but just one of them runs.
    if (scenes->FindSceneHandle(MainLayerAddress)) {
        scenes->ShowPopupChildScene(std::string(PopupLayerAddress), MainLayerAddress,
                                    std::move(parameter));
    } else {
        scenes->ShowPopupScene(std::string(PopupLayerAddress), std::move(parameter));
    }
}

void Feature::OpenRefuseUnlockLayer(Action onYes, Action onNo) {
    if (auto* scenes = Scenes()) {
        // Both callbacks travel in one map under the dialog's own keys, so they belong to this one
        // opening. Without a scenes manager they are dropped and neither runs.
        scenes->ShowPopupScene(
            std::string(PopupRefuseUnlockAddress),
            foundation::SceneParameter(
                "callbacks",
                RefuseUnlockLayer::Callbacks{{std::string(RefuseUnlockLayer::YesKey),
                                              RefuseUnlockLayer::Callback(std::move(onYes))},
                                             {std::string(RefuseUnlockLayer::NoKey),
                                              RefuseUnlockLayer::Callback(std::move(onNo))}}));
    }
}

}  // namespace features::bonuses::DailyLoginBonus
