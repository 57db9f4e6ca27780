#include "core/data/RewardHelper.h"

#include <charconv>
#include <chrono>
#include <regex>
#include <system_error>
#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/Text.h"
#include "foundation/json/JsonMapping.h"

namespace core::data::RewardHelper {
namespace {

using core::l10n::CoreExtensionMethods;
using core::l10n::LocalizationManager;

RewardServices& ServicesStore() {
    static RewardServices services;
    return services;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string RemoveAll(std::string text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

// A whole 32-bit number with an optional sign and nothing else.
bool IsInt32(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// A decimal number with "." as separator and nothing else.
std::optional<float> ParseDecimal(std::string_view text) {
    float value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::string Translate(
    std::string_view slug,
    const std::optional<core::l10n::TextReplacement>& replacement = std::nullopt) {
    LocalizationManager* localization = LocalizationManager::Running();
    return localization ? localization->GetTranslatedText(slug, replacement)
                        : "###" + std::string(slug) + "###";
}

bool SlugExists(std::string_view slug) {
    LocalizationManager* localization = LocalizationManager::Running();
    return localization && localization->KeyExists(slug);
}

bool AddressExists(const std::string& address) {
    const auto& exists = ServicesStore().addressExists;
    return exists && exists(address);
}

std::string ChipText(std::int64_t amount) {
    return CoreExtensionMethods::ToChipString(amount, false, false);
}

std::string ChipTextShort(std::int64_t amount) {
    return CoreExtensionMethods::ToChipString(amount, false, true);
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

void SetServices(RewardServices services) {
    ServicesStore() = std::move(services);
}

const RewardServices& Services() {
    return ServicesStore();
}

std::string MultiplierText(float multiplier) {
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, multiplier);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string();
}

// --- Reward

Reward::Reward(std::string type, std::int64_t amount, std::string data,
               std::optional<RewardMetaData> meta, std::int32_t duration,
               std::shared_ptr<const core::data::SerializedReward> record)
    : _type(std::move(type)),
      _amount(amount),
      _data(std::move(data)),
      _meta(std::move(meta)),
      _duration(duration),
      _record(std::move(record)),
      _key(_type) {
    _display = Update();
}

Reward::Display Reward::Update() const {
    Display display;
    const std::int64_t spins = _record ? _record->Spins : 0;
    if (spins > 0 || _duration < 1) {
        display.amount = _amount;
        display.amountText = ChipText(_amount);
        display.amountTextShort = ChipTextShort(_amount);
        display.isFreeSpin = _key == "freespins" || _key == "special-spins";
        if (display.isFreeSpin) {
            const std::string& extra = _record ? _record->Extra : Empty();
            display.amountText = ChipText(foundation::ExtensionMethods::ToInt(extra));
        } else if (_record && !_record->Multiplier.empty() && _key != "paymentbonus") {
            if (spins > 0) {
                display.amount = spins;
                display.amountText = ChipText(spins);
                display.amountTextShort = ChipTextShort(spins);
            }
            display.amountText = Translate(
                "rewards.booster_spins", core::l10n::TextReplacement("amount", display.amountText));
        }
    } else {
        const std::chrono::seconds span(_duration);
        display.amount = _duration;
        display.amountText = CoreExtensionMethods::Readable(span, false, true, true, 4);
        display.amountTextShort = CoreExtensionMethods::Formatted(span, false, true);
    }
    IncludeMetaData(display.amountTextShort, display.amountText, _key, _meta);
    return display;
}

const std::string& Reward::Key() const {
    return _key;
}

std::int64_t Reward::Amount() const {
    return _display.amount;
}

std::string Reward::AmountText() const {
    return Update().amountText;
}

std::string Reward::AmountTextShort() const {
    return Update().amountTextShort;
}

bool Reward::IsFreeSpinReward() const {
    return _display.isFreeSpin;
}

const std::string& Reward::SubType() const {
    return _record ? _record->SubType : Empty();
}

std::string Reward::Value() const {
    return _record ? _record->Value : std::string();
}

std::string Reward::TranslationSlug() const {
    const float multiplier = MetaMultiplier();
    if (multiplier > 1 && !Contains(_key, "_x")) {
        std::string slug = "rewards." + _key + "_x" + MultiplierText(multiplier);
        if (SlugExists(slug)) {
            return slug;
        }
    }
    if (_key == "cosmetic") {
        return "rewards.cosmetic-" + Lower(SubType());
    }
    if (IsFreeSpinReward()) {
        return "div.betsize";
    }
    if (Contains(_key, "vovedaro-wheel-token")) {
        return "vovedaro-wheel.token_" + SubType();
    }
    if (Contains(_key, "vovedaro-wheel-ticket")) {
        return "vovedaro-wheel.ticket_" + SubType();
    }
    return "rewards." + _key;
}

std::string Reward::Name() const {
    return Translate(TranslationSlug());
}

std::string Reward::ImageAddress() const {
    const float multiplier = MetaMultiplier();
    if (multiplier > 1 && !Contains(_key, "_x")) {
        std::string address = "rewards/" + _key + "_x" + MultiplierText(multiplier);
        if (AddressExists(address)) {
            return address;
        }
    }
    if (_key == "vovedaro-wheel-token" || _key == "vovedaro-wheel-ticket") {
        return "rewards/" + _key + "-" + SubType();
    }
    if (_key == "rudevav-booster" && !SubType().empty()) {
        return "rewards/" + _key + "_" + SubType();
    }
    return "rewards/" + _key;
}

std::string Reward::PrefabAddress() const {
    if (_key == "cosmetic") {
        return "rewards/cosmetic reward icon extension";
    }
    if (_key == "avatar") {
        return "rewards/avatar reward extension";
    }
    const auto& extension = ServicesStore().rewardExtension;
    return extension ? extension(_key) : std::string();
}

Reward::AssetTypes Reward::AssetType() const {
    return PrefabAddress().empty() ? AssetTypes::Image : AssetTypes::Prefab;
}

bool Reward::Equals(const Reward* other) const {
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    return _key == other->_key && Amount() == other->Amount() && _data == other->_data;
}

// --- Normalisation

Reward ToReward(const SerializedReward& reward) {
    SerializedReward copy = reward.Clone();
    return GetReward(copy);
}

Reward GetReward(SerializedReward& reward) {
    HandleType(reward);
    HandleInventoryItem(reward);
    HandleCurrencyItem(reward);
    HandleMetaData(reward);
    return Reward(reward.Type, foundation::ExtensionMethods::ToLong(reward.Amount), reward.Data,
                  reward.Meta, reward.Duration, std::make_shared<SerializedReward>(reward));
}

Reward GetReward(const LevelUpRewardParams& card) {
    InternalSerializedReward reward;
    reward.Type = card.slug;
    reward.Amount = std::to_string(card.amount);
    return GetReward(reward);
}

void HandleType(SerializedReward& reward) {
    std::string key = Lower(reward.Type);
    if (foundation::Log::ShouldLogTagDisplay(foundation::LogChannel::Rewards)) {
        foundation::Log::Print(
            "Original Serialized Reward " + key + ": " + foundation::json::Write(reward).Dump(2),
            foundation::LogChannel::Rewards);
    }

    if (StartsWith(key, "inventory") && key != "inventory") {
        key = RemoveAll(key, "inventory");
    }

    if (key == "xpspinbooster" || key == "xpbooster" || key == "xpboost-spin") {
        key = "xp-booster";
    } else if (key == "rudevav-joker") {
        key = "rudevavjoker";
    } else if (key == "cosmeticitem") {
        key = "cosmetic";
    }

    if (key == "cosmetic") {
        if (!reward.Slug.empty()) {
            reward.Data = reward.Slug;
            reward.SubType = "frame";
        }
        if (reward.Data.empty()) {
            reward.Data = reward.SubType;
            reward.SubType = "frame";
        }
    }

    if (key == "paymentbonus") {
        if (reward.Multiplier == "1-5") {
            reward.Multiplier = "1.5";
        }
        if (reward.Multiplier.empty()) {
            if (reward.SubType.empty()) {
                reward.Multiplier = "2";
            } else if (reward.SubType == "1-5") {
                reward.Multiplier = "1.5";
            } else {
                reward.Multiplier = reward.SubType;
            }
        }
    }

    if (key == "paymentbonus50") {
        key = "paymentbonus";
        reward.Multiplier = "1.5";
    }

    if (key == "paymentbox" && IsInt32(reward.SubType)) {
        key = "paymentbox_" + reward.SubType;
    }

    if (key == "dbcmysterybox" || key == "cosmetic") {
        reward.Amount = "1";
        reward.AmountText = "1";
    }

    if (key == "xp-booster" && reward.Multiplier.empty() && !reward.SubType.empty()) {
        reward.Multiplier = reward.SubType;
    }

    if (const auto& handleReward = ServicesStore().handleReward) {
        handleReward(key, reward);
    }

    reward.Type = std::move(key);
}

void HandleInventoryItem(SerializedReward& reward) {
    if (reward.Type != "inventory" || reward.InventoryItem.empty()) {
        return;
    }
    // "-2x" / "_3x": a multiplied item; "1x" is a plain one.
    static const std::regex kMultiplied("[-_]([2345678920])x");
    std::smatch match;
    std::string item = reward.InventoryItem;
    if (std::regex_search(item, match, kMultiplied)) {
        const std::string matched = match.str(0);
        const std::string digit = match.str(1);
        item = RemoveAll(std::move(item), matched) + "_x" + digit;
    }
    reward.Type = std::move(item);
    reward.Duration = reward.Lifetime;
}

void HandleCurrencyItem(SerializedReward& reward) {
    if (reward.Type == "currency") {
        reward.Type = reward.Currency;
    }
}

void HandleMetaData(SerializedReward& reward) {
    if (!reward.Meta) {
        reward.Meta.emplace();
    }
    if (!reward.Multiplier.empty()) {
        // A multiplier that is no number after dropping its "x" leaves the meta as it is.
        if (auto value = ParseDecimal(RemoveAll(reward.Multiplier, "x"))) {
            reward.Meta->Multiplier = *value;
        }
    } else if (Lower(reward.Type) == "xp-booster") {
        reward.Meta->Multiplier = 2;
    }
}

void RemapKey(std::string& rewardKey, std::string_view from, std::string_view to) {
    if (rewardKey == from) {
        rewardKey = std::string(to);
    }
}

void IncludeMetaData(std::string& amountTextShort, std::string& amountText,
                     const std::string& /*rewardKey*/, const std::optional<RewardMetaData>& meta) {
    if (meta && !meta->AmountText.empty()) {
        amountText = meta->AmountText;
        amountTextShort = meta->AmountText;
    }
}

}  // namespace core::data::RewardHelper
