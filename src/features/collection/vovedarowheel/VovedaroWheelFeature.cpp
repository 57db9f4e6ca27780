/*
 * Keeps the player's wheel credits, prize pools and open reward, and opens the feature's scenes
 * from them. Start-up listens for pushes, adds the teaser and then requests the status. SetData
 * takes in a whole status, while a push changes a single amount through SetSpins. A spin fetches
 * its reward first and hands it to the wheel scene, so the result is known before the wheel is
 * shown. Code that resumes after a request reaches the feature through a Ref, since it may be gone
 * by then.
 */
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"

#include <memory>

#include "core/data/OfferManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/collection/vovedarowheel/VovedaroWheelLogChannel.h"
#include "features/collection/vovedarowheel/VovedaroWheelRequests.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Ref.h"

namespace features::collection::VovedaroWheel {

namespace {

using core::data::RewardHelper::Reward;
using foundation::Log;

std::string KindText(CreditType type, Rarity rarity) {
    return ToLowerString(type) + " " + ToLowerString(rarity);
}

// Can be null when no manager is running; the callers below then open nothing.
core::scenes::ScenesManager* Scenes() {
    return core::scenes::ScenesManager::Running();
}

}  // namespace

bool Feature::FirstFeatureStart() {
    // With nothing stored the answer is true, so a new player counts as a first start.
    return foundation::LocalStorage::GetPlayerPref(FirstStartKey, true);
}

void Feature::SetFirstFeatureStart(bool value) {
    foundation::LocalStorage::SetPlayerPref(FirstStartKey, value);
}

bool Feature::SoundEnabled() {
    return foundation::LocalStorage::GetPlayerPref(SoundKey, true);
}

void Feature::SetSoundEnabled(bool value) {
    foundation::LocalStorage::SetPlayerPref(SoundKey, value);
    // Raised after the preference is stored, so a listener that calls SoundEnabled() sees the new
    // value. Without an instance the setting is still saved.
    if (auto* feature = Instance()) {
        feature->SoundStatusChanged.Raise(value);
    }
}

// The inventory is replaced each time, but the pools only when the answer has a config, so an
// answer without one keeps the pools already known.
void Feature::SetData(const BaseStatusResponse::Root& root) {
    _inventory = root.Inventory;
    if (root.Config) {
        _rewardGroups = root.Config->RewardGroups;
    }
    // Cleared first, so that an answer without a reward removes the earlier one.
    _openReward.reset();
    if (root.OpenReward) {
        _openReward = core::data::RewardHelper::ToReward(*root.OpenReward);
    }
    SetDirty();
}

// The amount is the new total, not a change: an item at 5 given 3 ends at 3. A kind that is not in
// the inventory is not added, and nothing is marked dirty.
void Feature::SetSpins(CreditType type, Rarity rarity, int amount) {
    for (auto& item : _inventory) {
        if (item.SameKind(type, rarity)) {
            item.Amount = amount;
            SetDirty();
            return;
        }
    }
}

// The pointer leads into _rewardGroups, so it must not be kept across SetData, which may replace
// the list. A miss logs a warning, so callers don't need to log it again.
const RewardGroup* Feature::FindRewardGroup(CreditType type, Rarity rarity) const {
    for (const auto& group : _rewardGroups) {
        if (group.Type == type && group.Rarity == rarity) {
            return &group;
        }
    }
    Log::Warning("No reward group for " + KindText(type, rarity), LogChannelName);
    return nullptr;
}

std::vector<Reward> Feature::GetPotentialRewards(CreditType type, Rarity rarity) const {
    const auto* group = FindRewardGroup(type, rarity);
    return group ? group->Rewards() : std::vector<Reward>{};
}

// Points into _inventory, with the same limit on its lifetime as FindRewardGroup. A miss is silent
// here.
const Item* Feature::FindItem(CreditType type, Rarity rarity) const {
    for (const auto& item : _inventory) {
        if (item.SameKind(type, rarity)) {
            return &item;
        }
    }
    return nullptr;
}

// Tokens climb to R7 and tickets to R5, and the result is capped there: a token at R3 gives R4, a
// ticket at R5 stays at R5.
Rarity Feature::FindNextRarity(CreditType type, Rarity rarity) {
    const Rarity top = type == CreditType::Token ? Rarity::R7 : Rarity::R5;
    if (static_cast<int>(rarity) >= static_cast<int>(top)) {
        return top;
    }
    return static_cast<Rarity>(static_cast<int>(rarity) + 1);
}

std::string Feature::GetWheelRewardAddress(const Reward& reward) {
    const std::string prefix = std::string(RewardPicturePrefix) + "/";
    const std::string& key = reward.Key();
    const auto& record = reward.SerializedReward();
    const std::string subType = record ? record->SubType : std::string();
    if (key == "chips") {
        const auto amount = reward.Amount();
        // Chips have three picture sizes: 4499999 gives 1, 4500000 up to and including 15000000
        // gives 2, and more gives 3. So 10000000 chips end in "chips-2".
        const int size = amount < 4500000 ? 1 : amount <= 15000000 ? 2 : 3;
        return prefix + key + "-" + std::to_string(size);
    }
    if (key == "vovedaro-wheel-token" || key == "vovedaro-wheel-ticket" ||
        key == "rudevav-booster" || key == "personal-rudevav-booster") {
        // The subtype is appended as it stands, with no change of letter case, so picture names
        // have to match it exactly.
        return prefix + key + "-" + subType;
    }
    if (key == "xp-booster") {
        return prefix + key + "-x" + (record ? record->Multiplier : std::string());
    }
    return prefix + key;
}

bool Feature::HasUserNotification() const {
    for (const auto& item : _inventory) {
        if (item.Amount > 0) {
            return true;
        }
    }
    return false;
}

// Rewrites the key in place to the long names that GetWheelRewardAddress compares against; two
// different ticket names end up as one key. The record itself is left alone.
void Feature::HandleReward(std::string& key, core::data::SerializedReward&) {
    core::data::RewardHelper::RemapKey(key, "token", "vovedaro-wheel-token");
    core::data::RewardHelper::RemapKey(key, "vovedarowheelticket", "vovedaro-wheel-ticket");
    core::data::RewardHelper::RemapKey(key, "ticket", "vovedaro-wheel-ticket");
}

void Feature::Spin(CreditType type, Rarity rarity) {
    // Not awaited: the call returns before the backend answers, and the wheel scene opens later.
    SpinAsync(type, rarity).Forget(LogChannelName);
}

platform::engine::Task<void> Feature::SpinAsync(CreditType type, Rarity rarity) {
    const platform::engine::Ref<Feature> self(this);
    const auto answer = co_await std::make_shared<PeekRequest>(type, rarity)->RequestAsync();
    // After the co_await, members are reached only through this pointer, as the feature may have
    // been destroyed during the request. The kind and rarity are by-value parameters kept in the
    // coroutine's frame, so they remain valid.
    auto* feature = self.Get();
    if (!feature) {
        co_return;
    }
    // No answer, no data and no next reward all become none, which ends the spin with one error
    // line and no scene.
    const auto reward = answer && answer->Data ? answer->Data->NextReward() : std::nullopt;
    if (!reward) {
        Log::Error("PeekRequest didn't return any Reward!", LogChannelName);
        co_return;
    }
    feature->OpenWheelScene(type, rarity, *reward);
}

void Feature::ClaimFree(CreditType type, Rarity rarity) {
    ClaimFreeAsync(type, rarity).Forget(LogChannelName);
}

platform::engine::Task<void> Feature::ClaimFreeAsync(CreditType type, Rarity rarity) {
    const platform::engine::Ref<Feature> self(this);
    // The answer is not read here; the feature is only marked dirty once the request is over.
    co_await std::make_shared<ClaimFreeRequest>(type, rarity)->RequestAsync();
    if (auto* feature = self.Get()) {
        feature->SetDirty();
    }
}

void Feature::OpenMainScene(const std::string&) {
    OpenInventoryScene();
    // Runs after the inventory scene was requested, so the help popup follows it. Clearing the
    // flag keeps help from opening by itself on later visits.
    if (FirstFeatureStart()) {
        OpenHelpScene();
        SetFirstFeatureStart(false);
    }
}

void Feature::OpenInventoryScene() {
    if (auto* scenes = Scenes()) {
        scenes->ShowOverlayScene(std::string(InventorySceneAddress));
    }
}

void Feature::OpenHelpScene() {
    if (auto* scenes = Scenes()) {
        scenes->ShowPopupScene(std::string(HelpSceneAddress));
    }
}

void Feature::OpenRewardScene() {
    if (auto* scenes = Scenes()) {
        scenes->ShowPopupScene(std::string(RewardSceneAddress));
    }
}

void Feature::OpenPrizePoolScene(CreditType type, Rarity rarity) {
    // Checked before the scene is opened, so the popup is not shown for a kind without a pool.
    if (!FindRewardGroup(type, rarity)) {
        return;
    }
    if (auto* scenes = Scenes()) {
        foundation::SceneParameter parameters("type", type);
        parameters.Add("rarity", rarity);
        scenes->ShowPopupScene(std::string(PrizePoolSceneAddress), std::move(parameters));
    }
}

void Feature::OpenWheelScene(CreditType wheelType, Rarity rarity, const Reward& reward) {
    if (!FindRewardGroup(wheelType, rarity)) {
        return;
    }
    if (auto* scenes = Scenes()) {
        // The kind goes under "wheelType" here but under "type" in OpenPrizePoolScene; renaming
        // either key also affects the scene that reads it.
        foundation::SceneParameter parameters("wheelType", wheelType);
        parameters.Add("rarity", rarity);
        parameters.Add("reward", std::optional<Reward>(reward));
        scenes->ShowOverlayScene(std::string(WheelSceneAddress), std::move(parameters));
    }
}

void Feature::OpenTokenShopScene(CreditType type, Rarity rarity) {
    auto* offers = core::data::OfferManager::Running();
    if (offers) {
        // Comes before the split by kind, so offers are unblocked on both paths and before Trigger
        // is called for tokens.
        offers->UnblockOffers();
    }
    if (type == CreditType::Ticket) {
        if (auto* shop = progression::TrophyShop::Feature::Instance()) {
            shop->OpenMainScene("");
        } else {
            Log::Warning("No trophy shop for the tickets", LogChannelName);
        }
        return;
    }
    const auto* group = FindRewardGroup(type, rarity);
    // A pool without a slug has nothing to trigger, so the call then ends without opening
    // anything.
    if (offers && group && group->OfferSlug) {
        offers->Trigger(group->OfferSlug, true, std::nullopt, std::nullopt, std::nullopt);
    }
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

void Feature::ParseMessage(const foundation::json::Value& message) {
    const auto spins = ReadSocketResponse(message);
    if (!spins) {
        Log::Warning("Fortune wheel push without a readable payload ignored", LogChannelName);
        return;
    }
    SetSpins(spins->CreditType, spins->Rarity, spins->Amount);
}

platform::engine::Task<void> Feature::InitializeAsync() {
    const platform::engine::Ref<Feature> self(this);
    // Registered before the status request, so pushes that arrive while it is pending are heard.
    // The lambda holds a Ref instead of this, because the listener may outlive the feature.
    ListenToPush(std::string(PushKey), [self](const foundation::json::Value& message) {
        if (auto* feature = self.Get()) {
            feature->ParseMessage(message);
        }
    });
    AddTeaser();
    co_await std::make_shared<StatusRequest>()->RequestAsync();
}

}  // namespace features::collection::VovedaroWheel
