/*
 * Sends the get and collect calls, keeps the latest data and opens the main scene. Both calls
 * share SendAsync, which waits for the answer and hands it to ApplyAnswer; that stores the data,
 * marks the feature dirty and then runs the callback. Work that resumes later holds a Ref, because
 * the feature may be gone by then.
 */
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Feature.h"

#include <exception>
#include <utility>

#include "core/scenes/ScenesManager.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Requests.h"
#include "features/bonuses/shared/DailyBonusLogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Ref.h"

namespace features::bonuses::DailyLoginBonusV2 {

using foundation::Log;

platform::engine::Task<void> Feature::InitializeAsync() {
    const platform::engine::Ref<Feature> self(this);
    SendGetBonusRequest([self](const Data& data) {
        if (auto* feature = self.Get()) {
            feature->OnStartUpData(data);
        }
    });
    co_return;
}

void Feature::OnStartUpData(const Data& data) {
    if (data.HasCollectable()) {
        OpenMainScene();
    }
}

void Feature::SendGetBonusRequest(Callback callback) {
    // The task is detached, so callers do not wait and learn of the data only through the
    // callback.
    SendAsync(true, std::move(callback)).Forget(DailyBonusLogChannel);
}

void Feature::SendCollectBonusRequest(Callback callback) {
    SendAsync(false, std::move(callback)).Forget(DailyBonusLogChannel);
}

void Feature::SendGet() {
    const platform::engine::Ref<Feature> self(this);
    SendGetBonusRequest([self](const Data&) {
        if (auto* feature = self.Get()) {
            feature->OpenMainScene();
        }
    });
}

platform::engine::Task<void> Feature::SendAsync(bool get, Callback callback) {
    const platform::engine::Ref<Feature> self(this);
    std::shared_ptr<RequestDataResponse> response;
    if (get) {
        response = co_await std::make_shared<GetBonusRequest>()->RequestAsync();
    } else {
        response = co_await std::make_shared<CollectBonusRequest>()->RequestAsync();
    }
    // Checked before any member is touched, since the feature may have been destroyed during the
    // wait.
    if (!self || !response) {
        co_return;
    }
    // Set before ApplyAnswer, so the callback already sees it; a collect leaves it alone.
    if (get) {
        _hasResponseData = true;
    }
    ApplyAnswer(response->Data, callback);
}

void Feature::ApplyAnswer(const std::optional<Data>& data, const Callback& callback) {
    if (!data) {
        return;
    }
    _dataResponse = data;
    SetDirty();
    if (!callback) {
        return;
    }
    try {
        // The callback gets the stored data, not the answer; a kept reference would show the next
        // answer's values.
        callback(*_dataResponse);
    } catch (const std::exception& e) {
        Log::Error(std::string("DailyLoginBonusV2: callback failed: ") + e.what(),
                   DailyBonusLogChannel);
    }
}

void Feature::OpenMainScene() {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return;
    }
    // Start-up and SendGet can both ask for the scene; this check prevents a second copy.
    if (scenes->FindSceneHandle(MainSceneAddress)) {
        Log::Warning(std::string(MainSceneAddress) + " is loaded already", DailyBonusLogChannel);
        return;
    }
    scenes->ShowOverlayScene(std::string(MainSceneAddress));
}

}  // namespace features::bonuses::DailyLoginBonusV2
