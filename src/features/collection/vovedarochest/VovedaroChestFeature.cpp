/*
 * Keeps the chest state in memory, fills it from backend answers and opens the scenes that show
 * it. The tasks, re-roll and reward increase answers end in SetChest by way of SetChestIfPresent,
 * which copes with an answer that has no chest. The chest, price, tutorial and reward setters only
 * mark the feature dirty, so redraws follow from Updated, while the turn to gold raises its own
 * event at once. Both coroutines hold a Ref and test it after the wait, as the feature may be gone
 * by then.
 */
#include "features/collection/vovedarochest/VovedaroChestFeature.h"

#include <memory>
#include <utility>

#include "core/data/DataManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/collection/vovedarochest/FortunaParser.h"
#include "features/collection/vovedarochest/TaskFactory.h"
#include "features/collection/vovedarochest/VovedaroChestLogChannel.h"
#include "features/collection/vovedarochest/VovedaroChestRequests.h"
#include "foundation/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/UnsetHooks.h"

namespace features::collection::VovedaroChest {

namespace {

// Function-local storage, built on first use, so SetServices can be called before a feature
// instance exists.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

// Without loaded player data the level counts as 0, which keeps OpenMainScene shut for an
// activation level above 0.
int PlayerLevel() {
    const auto* data = core::data::DataManager::Running();
    return data ? data->User().Level() : 0;
}

}  // namespace

std::vector<std::string> Feature::Services::Unset() const {
    return platform::engine::UnsetHooks("VovedaroChestServices")
        .Check("subscribePurchaseSuccess", subscribePurchaseSuccess)
        .Names();
}

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

// The first caller after an upgrade gets true and the next gets false, so exactly one reader may
// act on it.
bool Feature::IsUpgrade() {
    const bool upgrade = _isUpgrade;
    _isUpgrade = false;
    return upgrade;
}

bool Feature::HasUserNotification() const {
    return _hasChest && _chest.CompletedTasksCount() == 3;
}

// IsUpgraded is a level that maps to ChestSkins, not a yes or no. The task list is rebuilt from
// the record each time, so pointers into the old list must not be kept across an update.
void Feature::SetChest(const ChestResponse::Chest& record) {
    _hasChest = true;
    _chest.Id = record.Id;
    _chest.IsUpgraded = record.IsUpgraded;
    _chest.LockedUntil = foundation::UnixTime::ToDateTime(record.LockedUntil);
    _chest.CanChangeTaskAfter = foundation::UnixTime::ToDateTime(record.CanChangeTaskAfter);
    _chest.ProgressInPercent = static_cast<std::int32_t>(ClampPercent(record.Progress));
    const auto skin = static_cast<ChestSkins>(record.IsUpgraded);
    // Only the change to gold counts: normal to gold raises the event, a further gold record does
    // not. Handlers run inside this call, when the level and times are new but Tasks still holds
    // the previous list.
    if (skin != _currentChestSkin && skin == ChestSkins::GoldChest) {
        _isUpgrade = true;
        GoldChestPurchaseSuccess.Raise();
    }
    _currentChestSkin = skin;
    _chest.Tasks.clear();
    for (const auto& task : record.Tasks) {
        // A record for which the factory returns null is dropped, so Tasks can be shorter than
        // record.Tasks.
        if (auto built = TaskFactory::Create(task)) {
            _chest.Tasks.push_back(std::move(built));
        }
    }
    SetDirty();
}

void Feature::SetChestIfPresent(const ChestResponse::Chest* record, std::string_view source) {
    if (!record) {
        foundation::Log::Warning(
            "Task chest update without a chest (" + std::string(source) + "); the chest is kept",
            LogChannelName);
        return;
    }
    SetChest(*record);
}

void Feature::SetPrices(const ChestResponse::JokerPrices& prices) {
    _jokerPriceClaim = prices.ChestClaim;
    _jokerPriceReRoll = prices.TaskReroll;
    SetDirty();
}

void Feature::SetTutorial(const std::optional<ChestResponse::ChestSequence>& sequence) {
    if (sequence) {
        _tutorialStep = sequence->Step;
        _tutorialFinished = sequence->Finished;
    } else {
        // No sequence in the answer means the tutorial is over; the last known step stays as it
        // was.
        _tutorialFinished = true;
    }
    SetDirty();
}

void Feature::SetRewards(const std::vector<core::data::SerializedReward>& rewards) {
    _rewards.clear();
    for (const auto& reward : rewards) {
        _rewards.push_back(core::data::RewardHelper::ToReward(reward));
    }
    SetDirty();
}

void Feature::SetUpgradeData(const std::optional<ChestResponse::UpgradeData>& data) {
    // An answer without an offer leaves the earlier offer in place.
    if (data) {
        _upgradeData = data;
    }
}

// A missing part of the answer is treated in its own way: no chest keeps the chest with a warning,
// no prices keep the old prices, but no sequence ends the tutorial. Without the TreasureHunt
// block, everything after the chest is skipped.
void Feature::ApplyTasks(const ChestResponse& response) {
    SetChestIfPresent(response.TreasureHuntChest(), TasksRequest::Path);
    if (!response.TreasureHunt) {
        return;
    }
    if (response.TreasureHunt->JokerPrices) {
        SetPrices(*response.TreasureHunt->JokerPrices);
    }
    SetTutorial(response.TreasureHunt->ChestSequence);
    SetUpgradeData(response.TreasureHunt->RealMoneyUpgrade);
}

platform::engine::Task<void> Feature::InitializeAsync() {
    const platform::engine::Ref<Feature> self(this);
    // The push handler is in place before the first request goes out, so a push that comes during
    // the wait is still handled.
    ListenToPush(std::string(PushKey), [self](const foundation::json::Value& message) {
        if (auto* feature = self.Get()) {
            FortunaParser::ParseMessage(*feature, message);
        }
    });
    const auto answer = co_await std::make_shared<TasksRequest>()->RequestAsync();
    // TasksRequest has already applied the answer through ApplyTasks, so only the teasers are left
    // to add. A failed call adds none here.
    if (answer && self) {
        self->AddTeaser();
    }
}

void Feature::OpenMainLayer(std::optional<foundation::SceneParameter> parameters) {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(MainLayerAddress), std::move(parameters));
    }
}

void Feature::OpenMainScene(const std::string&) {
    if (PlayerLevel() >= ActivateLevel()) {
        OpenMainLayer();
    }
}

void Feature::OpenFAQLayer() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(FaqLayerAddress));
    }
}

void Feature::OpenNoJokersPopup() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(NoJokersPopupAddress));
    }
}

void Feature::SendIncreaseRewardRequest(std::function<void()> callback) {
    IncreaseAsync(std::move(callback)).Forget();
}

// RewardIncreaseRequest stores the new chest itself before this resumes. The flag is set here
// because SetChest arms it only for gold, and the callback comes last so that it can already read
// both.
platform::engine::Task<void> Feature::IncreaseAsync(std::function<void()> callback) {
    const platform::engine::Ref<Feature> self(this);
    const auto answer = co_await std::make_shared<RewardIncreaseRequest>()->RequestAsync();
    if (!self) {
        co_return;
    }
    if (answer) {
        self->_isUpgrade = true;
        self->SetDirty();
    }
    if (callback) {
        callback();
    }
}

std::optional<core::feature::TeaserList> Feature::GetGameTeaser() {
    const platform::engine::Ref<Feature> self(this);
    // The condition is a function holding a Ref, so the unlock state is read when it is asked for,
    // and a feature that is gone gives false.
    return CreateTeaserList(core::feature::TeaserType::Game, std::string(GameTeaserAddress), -1,
                            [self] { return self && self->IsUnlocked(); });
}

std::optional<core::feature::TeaserList> Feature::GetTabTeaser() {
    const platform::engine::Ref<Feature> self(this);
    return CreateTeaserList(core::feature::TeaserType::Tab, std::string(TabTeaserAddress), -1,
                            [self] { return self && self->IsUnlocked(); });
}

std::optional<core::feature::TeaserList> Feature::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

}  // namespace features::collection::VovedaroChest
