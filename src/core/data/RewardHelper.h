#pragma once
// RewardHelper: the reward model. The backend sends every reward it grants as a
// SerializedReward in one of its many spellings ("XPBooster", "inventoryxpbooster",
// "cosmeticitem" ...); the client shows it only after normalising it to one reward key with
// the record's fields adjusted to that key. The result is a RewardHelper::Reward, the display
// form: key, amount, full and short amount texts, the slug of its name and the content address
// of its image or of a richer presentation template.
//
//   Reward reward = RewardHelper::ToReward(response.Reward);   // the caller's record unchanged
//   label.SetText(reward.AmountText());
//   image.SetAddress(reward.ImageAddress());                    // "rewards/xp-booster_x3"
//   Reward card = RewardHelper::GetReward(levelUpCard);          // level-up cards
//
// Normalisation (GetReward) runs the core rules in this order: HandleType (lower case,
// "inventory" prefixes, synonyms, cosmetic, payment bonus and box rules, then every feature's
// HandleReward in the app's order), HandleInventoryItem, HandleCurrencyItem, HandleMetaData.
// GetReward changes the record it is given; ToReward works on a clone.
//
// Display values follow the player's culture and language: the text reads (AmountText,
// AmountTextShort, Name) compute anew at every call, so a language change shows at the next
// read. Translations come from LocalizationManager::Running(); without one a slug reads
// "###slug###" and no "_x" slug exists.
//
// What the model needs of the features and of the asset layer comes through RewardServices,
// which the root object installs.
//
// Rules: main thread only. Unknown reward types are no error: the key passes through and the
// plain "rewards/" + key image and "rewards." + key slug apply.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/LevelUpRewardParams.h"
#include "core/base/SerializedReward.h"

namespace core::data::RewardHelper {

// What the reward model reads from other parts; an empty function reads as noted.
struct RewardServices {
    // Offers the key to every feature of the app in their order (IFeature::HandleReward); each
    // may rewrite the key and the record, a later one sees what an earlier one wrote. Empty:
    // the key stays.
    std::function<void(std::string& rewardKey, SerializedReward& reward)> handleReward;
    // The first non-empty IFeature::GetRewardExtension of the enabled features, in order.
    // Empty: "".
    std::function<std::string(const std::string& rewardKey)> rewardExtension;
    // AssetManager::DoesAddressableExist. Empty: no address exists.
    std::function<bool(const std::string& address)> addressExists;
};

void SetServices(RewardServices services);
const RewardServices& Services();

// A record that the client makes itself (level-up cards).
struct InternalSerializedReward : SerializedReward {};

class Reward {
public:
    enum class AssetTypes { Image = 0, Prefab = 1 };

    // The inputs are fixed here; the display values are computed from them (Update).
    Reward(std::string type, std::int64_t amount, std::string data,
           std::optional<RewardMetaData> meta, std::int32_t duration,
           std::shared_ptr<const core::data::SerializedReward> record);
    virtual ~Reward() = default;
    Reward(const Reward&) = default;
    Reward& operator=(const Reward&) = default;

    // --- Display values (Update)
    const std::string& Key() const;
    std::int64_t Amount() const;
    std::string AmountText() const;
    std::string AmountTextShort() const;
    // "freespins" or "special-spins" counted as an amount: AmountText is the bet of each spin.
    bool IsFreeSpinReward() const;

    // --- The inputs
    const std::string& Data() const { return _data; }
    const std::optional<RewardMetaData>& Meta() const { return _meta; }
    std::int32_t Duration() const { return _duration; }
    // The normalised record the reward came from; null for a reward made without one.
    const std::shared_ptr<const core::data::SerializedReward>& SerializedReward() const {
        return _record;
    }
    // The record's Value as sent; "" without a record.
    std::string Value() const;

    // --- Presentation
    std::string TranslationSlug() const;
    std::string Name() const;
    std::string ImageAddress() const;
    // A presentation template's address, or "".
    std::string PrefabAddress() const;
    AssetTypes AssetType() const;

    // False for none, true for the same object, else equal keys, amounts and data texts.
    virtual bool Equals(const Reward* other) const;

private:
    struct Display {
        std::int64_t amount = 0;
        std::string amountText;
        std::string amountTextShort;
        bool isFreeSpin = false;
    };

    Display Update() const;
    float MetaMultiplier() const { return _meta ? _meta->Multiplier : 0.0f; }
    const std::string& SubType() const;

    std::string _type;
    std::int64_t _amount;
    std::string _data;
    std::optional<RewardMetaData> _meta;
    std::int32_t _duration;
    std::shared_ptr<const core::data::SerializedReward> _record;
    std::string _key;
    Display _display;
};

// --- Normalisation
// GetReward of a clone: the caller's record stays as it was. What features call.
Reward ToReward(const SerializedReward& reward);
// Normalises the record in place, then builds the reward from it.
Reward GetReward(SerializedReward& reward);
// A level-up card: an InternalSerializedReward with Type = the slug and Amount = the amount.
Reward GetReward(const LevelUpRewardParams& card);

void HandleType(SerializedReward& reward);
void HandleInventoryItem(SerializedReward& reward);
void HandleCurrencyItem(SerializedReward& reward);
void HandleMetaData(SerializedReward& reward);

// --- Helpers for the features' HandleReward
// The key becomes `to` when it equals `from`.
void RemapKey(std::string& rewardKey, std::string_view from, std::string_view to);
// With a meta amount text, both texts become it.
void IncludeMetaData(std::string& amountTextShort, std::string& amountText,
                     const std::string& rewardKey, const std::optional<RewardMetaData>& meta);

// A multiplier as it appears in "_x" slugs and addresses: 2 -> "2", 1.5 -> "1.5".
std::string MultiplierText(float multiplier);

}  // namespace core::data::RewardHelper
