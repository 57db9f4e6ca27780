/*
 * Holds the payment box's chest state, fed by backend answers and pushes, and opens its scenes.
 * Get and collect answers both end in AssignFeatureData, which replaces the chest lists and raises
 * the events. A push goes through ParseMessage and changes just the stored push and the cached
 * active chest. The bar teaser, the notification and the collect count read the chest through
 * ActiveBox, so progress from a push reaches them without a new request.
 */
#include "features/shop/paymentbox/PaymentBoxFeature.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <utility>

#include "core/feature/TeaserManager.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/paymentbox/PaymentBoxRequests.h"
#include "foundation/Log.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::shop::PaymentBox {

namespace {

using foundation::Log;

// A function-local static is built on first use, so services can be installed before a Feature
// object exists. It is shared by the whole class, not kept per instance.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void SortByOrder(std::vector<BoxData>& boxes) {
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const BoxData& a, const BoxData& b) { return a.Order < b.Order; });
}

core::data::SerializedReward FakeReward(std::string type, std::string amount,
                                        std::string subType = {}, std::string multiplier = {}) {
    core::data::SerializedReward reward;
    reward.Type = std::move(type);
    reward.Amount = std::move(amount);
    reward.SubType = std::move(subType);
    reward.Multiplier = std::move(multiplier);
    return reward;
}

}  // namespace

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

platform::engine::Task<void> Feature::InitializeAsync() {
    ListenToPush(std::string(SocketMatcher),
                 [this](const foundation::json::Value& message) { ParseMessage(message); });
    SendGetDataRequest();
    // The teaser is added without waiting for the answer; AssignFeatureData reloads the teasers
    // once the chests are there.
    AddTeaser();
    co_return;
}

// The cached copy comes first because pushes update it and leave _requestData as it was answered.
// The pointer leads into this object's own state, so do not keep it across an AssignFeatureData
// call, which replaces both sources.
const BoxData* Feature::ActiveBox() const {
    if (_activeBoxData) {
        return &*_activeBoxData;
    }
    if (_requestData && !_requestData->Active.empty()) {
        return &_requestData->Active.front();
    }
    return nullptr;
}

// --- Backend

void Feature::SendGetDataRequest(std::function<void(const PaymentBoxData&)> callback) {
    // The answer may come after the feature is gone; the Ref then yields null and the lambda
    // returns before touching a member.
    const platform::engine::Ref<Feature> self(this);
    std::make_shared<GetRequest>()->Request(
        [self, callback = std::move(callback)](const std::shared_ptr<DataResponse>& answer) {
            auto* feature = self.Get();
            if (!feature || !answer) {
                return;
            }
            feature->AssignFeatureData(answer->Data, false);
            if (callback) {
                // The callback gets the stored lists, already filtered and sorted, rather than the
                // raw answer. AssignFeatureData has just filled _requestData, so the dereference
                // is valid.
                callback(*feature->_requestData);
            }
        });
}

void Feature::SendCollectRequest(std::function<void()> callback) {
    const platform::engine::Ref<Feature> self(this);
    std::make_shared<CollectRequest>()->Request(
        [self, callback = std::move(callback)](const std::shared_ptr<DataResponse>& answer) {
            auto* feature = self.Get();
            if (!feature || !answer) {
                return;
            }
            // The rewards must be counted before AssignFeatureData, which drops the collected
            // chest and would leave this pointer dangling. With a three-reward chest active the
            // count is 3, even if the next chest holds five. Count and counter are also up to date
            // when the events are raised.
            const BoxData* collected = feature->ActiveBox();
            feature->_lastCollectedRewards = collected ? collected->Rewards.size() : 0;
            ++feature->_collectedCount;
            feature->AssignFeatureData(answer->Data, true);
            if (callback) {
                callback();
            }
        });
}

// Filtering and sorting come before the choice of the active chest, so an unreadable chest cannot
// become active: Orders 3, 1, 2 with the chest of Order 1 unreadable make the one of Order 2
// active. State is stored before the events, so handlers see the new lists.
void Feature::AssignFeatureData(PaymentBoxData data, bool isCollect) {
    data.Active = ReadableBoxes(std::move(data.Active));
    data.Open = ReadableBoxes(std::move(data.Open));
    SortByOrder(data.Active);
    SortByOrder(data.Open);
    _requestData = std::move(data);
    _activeBoxData.reset();
    if (!_requestData->Active.empty()) {
        // This is a copy, so later pushes change its progress and status but not the entry in
        // _requestData.
        _activeBoxData = _requestData->Active.front();
        OnActiveBoxUpdated.Raise(*this);
    } else if (isCollect) {
        OnLastBoxCollected.Raise();
    }
    // Both lists are tested after filtering, so chests that could not be read count as absent
    // here.
    if (!_requestData->IsFeatureEnabled && _requestData->Active.empty() &&
        _requestData->Open.empty()) {
        IsDisabledByFeature = true;
    }
    if (auto* teasers = core::feature::TeaserManager::Running()) {
        teasers->Reload(*this);
    }
    SetDirty();
}

void Feature::ParseMessage(const foundation::json::Value& message) {
    const auto envelope = core::network::PushEnvelope::Read(message);
    if (!envelope.Payload()) {
        return;
    }
    auto push =
        foundation::json::Read<SocketResponse>(*envelope.Payload(), std::string(SocketMatcher));
    // The status is parsed before anything is stored. An unknown text would otherwise land in the
    // active chest and make a later Status() call throw, for example in ShowOpenPaymentBoxLayer.
    try {
        push.Status();
    } catch (const std::invalid_argument& error) {
        Log::Error(error.what(), LogTag);
        return;
    }
    _socketData = push;
    // Without an active chest the push is still kept, as HasUserNotification falls back on it.
    if (_activeBoxData) {
        _activeBoxData->Progress = push.Progress;
        _activeBoxData->StatusString = push.StringStatus;
        OnActiveBoxUpdated.Raise(*this);
    }
}

// --- Scenes

void Feature::ShowOverlay(std::string_view address,
                          std::optional<foundation::SceneParameter> parameter) {
    if (const auto& hook = Installed().showOverlayScene) {
        hook(std::string(address), std::move(parameter));
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(address), std::move(parameter));
    }
}

void Feature::OpenMainScene(const std::string&) {
    OpenMainLayer();
}

void Feature::OpenMainLayer() {
    ShowOverlay(MainLayerAddress);
}

void Feature::OpenInfoLayer() {
    ShowOverlay(InfoLayerAddress);
}

void Feature::OpenShopInfoLayer() {
    ShowOverlay(ShopInfoLayerAddress);
}

void Feature::ShowOpenPaymentBoxLayer(const BoxData* box) {
    if (!box) {
        return;
    }
    // Status() throws on an unknown text and nothing here catches it, so the caller must pass a
    // chest with a known status.
    const BoxStatus status = box->Status();
    if (status != BoxStatus::Collectable) {
        Log::Error("Cannot open not collectable box - Box Status [" +
                       std::string(BoxStatusName(status)) + "]",
                   LogTag);
        return;
    }
    ShowOverlay(OpenPaymentBoxLayerAddress,
                foundation::SceneParameter(std::string(BoxParameter), *box));
}

void Feature::OpenFakeBox() {
    BoxData box;
    box.Name = "Small Box";
    box.Type = targetFakeBox;
    // This status is what lets the made-up chest past the check in ShowOpenPaymentBoxLayer. The
    // stored chests and the active one are not touched.
    box.StatusString = "collectable";
    box.Rewards = {FakeReward("Chips", "3900"), FakeReward("PersonalRudevavBooster", "365", "2"),
                   FakeReward("XpBooster", "50", {}, "5")};
    ShowOpenPaymentBoxLayer(&box);
}

// --- Feature contract

void Feature::HandleReward(std::string& key, core::data::SerializedReward& reward) {
    if (key != RewardKey) {
        return;
    }
    // The chest named in Data becomes both key and type. A result such as "paymentbox_4" no longer
    // equals RewardKey, so handling the same reward again leaves it alone.
    key = reward.Data.empty() ? std::string("paymentbox_1") : Lower(reward.Data);
    reward.Data.clear();
    reward.Type = key;
}

bool Feature::HasUserNotification() const {
    if (const BoxData* box = ActiveBox()) {
        // The notification starts at 100 percent: 99 gives false, 100 gives true. An active chest
        // decides alone; the last push counts only when there is none.
        return box->Progress > 99;
    }
    return _socketData && _socketData->Progress > 99;
}

std::optional<core::feature::TeaserList> Feature::GetBarTeaser() {
    // The bar teaser depends on an active chest, while GetFeatureTeaser offers its teaser in
    // either case.
    if (!HasActiveBox()) {
        return std::nullopt;
    }
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(FeatureBarTeaserAddress));
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

}  // namespace features::shop::PaymentBox
