#pragma once
// VovedaroWheel::Feature: the fortune wheel (namespace features::collection::VovedaroWheel; log
// channel "vovedaro-wheel"). The player owns tokens and tickets of seven rarities; spending one
// spins a wheel of that kind's prize pool, whose prize the backend names beforehand (peek).
// Ten uses of a kind earn one free item of the next rarity.
//
//   auto* wheel = VovedaroWheel::Feature::Instance();
//   wheel->Spin(CreditType::Token, Rarity::R1);      // peek, then the wheel scene
//   auto pool = wheel->GetPotentialRewards(CreditType::Token, Rarity::R1);
//
// Start-up listens to "_user_vovedaro-wheel" (one amount), registers the teaser and sends
// "vovedaro-wheel/status". Every status-family answer replaces the inventory and the open
// prize, and the pools when it carries "config"; then the feature is marked dirty.
//
// State:
// - Inventory: the items, one per kind and rarity; empty until the first status answer.
// - RewardGroups: the prize pools; empty until an answer with "config".
// - OpenReward: the prize won and not collected.
// - LastSelectedItem: the inventory scene's last selection, in memory only.
// - FirstFeatureStart, SoundEnabled: settings-store flags, both true at first.
//
// A kind and rarity without a pool reads as an empty pool and routes no token offer (logged);
// of several pools the first is used.
//
// Rules: main thread only. Answers after the feature is gone change nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/RewardHelper.h"
#include "core/feature/BaseFeature.h"
#include "features/collection/vovedarowheel/VovedaroWheelData.h"
#include "platform/engine/Event.h"

namespace features::collection::VovedaroWheel {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view PushKey = "_user_vovedaro-wheel";
    static constexpr std::string_view InventorySceneAddress = "vovedarowheel/scenes/mainscene";
    static constexpr std::string_view HelpSceneAddress = "vovedarowheel/scenes/helpscene";
    static constexpr std::string_view RewardSceneAddress = "vovedarowheel/scenes/rewardscene";
    static constexpr std::string_view PrizePoolSceneAddress = "vovedarowheel/scenes/rewardinfo";
    static constexpr std::string_view WheelSceneAddress = "vovedarowheel/scenes/wheelscene";
    static constexpr std::string_view FeatureTeaserAddress = "vovedarowheel/teaser/feature teaser";
    static constexpr std::string_view FirstStartKey = "vovedaro-wheel.featureEverStarted";
    static constexpr std::string_view SoundKey = "vovedaro-wheel.sound-enabled";
    static constexpr std::string_view RewardPicturePrefix = "vovedarowheel/graphics/rewards";
    // The uses of one kind and rarity that earn the free next-rarity item.
    static constexpr int UsageGoal = 10;

    const std::vector<Item>& Inventory() const { return _inventory; }
    const std::vector<RewardGroup>& RewardGroups() const { return _rewardGroups; }
    const std::optional<core::data::RewardHelper::Reward>& OpenReward() const {
        return _openReward;
    }
    const std::optional<Item>& LastSelectedItem() const { return _lastSelectedItem; }
    void SetLastSelectedItem(std::optional<Item> item) { _lastSelectedItem = std::move(item); }

    // Raised by SetSoundEnabled with the new value.
    platform::engine::Event<bool> SoundStatusChanged;
    static bool FirstFeatureStart();
    static void SetFirstFeatureStart(bool value);
    static bool SoundEnabled();
    // Stores the value, then raises SoundStatusChanged on the live instance.
    static void SetSoundEnabled(bool value);

    void SetData(const BaseStatusResponse::Root& root);
    // The amount of the entry of that kind and rarity; nothing for one the inventory lacks.
    void SetSpins(CreditType type, Rarity rarity, int amount);
    // The first pool of that kind and rarity; nullptr (logged) without one.
    const RewardGroup* FindRewardGroup(CreditType type, Rarity rarity) const;
    std::vector<core::data::RewardHelper::Reward> GetPotentialRewards(CreditType type,
                                                                      Rarity rarity) const;
    // The entry of that kind and rarity, or nullptr.
    const Item* FindItem(CreditType type, Rarity rarity) const;
    static Rarity FindNextRarity(CreditType type, Rarity rarity);
    static std::string GetWheelRewardAddress(const core::data::RewardHelper::Reward& reward);

    bool HasUserNotification() const override;
    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;

    // Peeks the next prize, then opens the wheel on it; an empty peek logs and opens nothing.
    void Spin(CreditType type, Rarity rarity);
    // Claims the free next-rarity item; marks the feature dirty whatever the answer.
    void ClaimFree(CreditType type, Rarity rarity);
    void ClaimFreeToken(CreditType type, Rarity rarity) { ClaimFree(type, rarity); }

    // The inventory, and the help the first time ever; the parameter is not read.
    void OpenMainScene(const std::string& parameter) override;
    void OpenInventoryScene();
    void OpenHelpScene();
    void OpenRewardScene();
    void OpenPrizePoolScene(CreditType type, Rarity rarity);
    void OpenWheelScene(CreditType wheelType, Rarity rarity,
                        const core::data::RewardHelper::Reward& reward);
    // Unblocks offers; the trophy shop for tickets, the pool's token offer for tokens.
    void OpenTokenShopScene(CreditType type, Rarity rarity);

    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

    // The push of PushKey as a whole message.
    void ParseMessage(const foundation::json::Value& message);

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    platform::engine::Task<void> SpinAsync(CreditType type, Rarity rarity);
    platform::engine::Task<void> ClaimFreeAsync(CreditType type, Rarity rarity);

    std::vector<Item> _inventory;
    std::vector<RewardGroup> _rewardGroups;
    std::optional<core::data::RewardHelper::Reward> _openReward;
    std::optional<Item> _lastSelectedItem;
};

}  // namespace features::collection::VovedaroWheel
