/*
 * Turns the JSON answer into an InitData and keeps the rules that derive theme, multiplier and
 * completed stage from it. ReadInitData builds a complete value or throws, and
 * FeatureData::UpdateFromInitData then copies it over the feature's state. The other updates touch
 * just their own fields, so values they leave alone stay as the last init set them. Every update
 * also records its cause in ModifiedBy, which a later update overwrites.
 */
#include "features/shop/piggybank/PiggybankData.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/json/JsonValue.h"

namespace features::shop::Piggybank {

namespace {

using foundation::json::Value;

// A JSON null counts as missing, so callers get a present value or an exception naming the key.
Value Require(const Value& object, std::string_view key) {
    auto found = object.Find(key);
    if (!found || found->IsNull()) {
        throw std::runtime_error("piggy bank answer lacks \"" + std::string(key) + "\"");
    }
    return *found;
}

int Int(const Value& value) {
    return static_cast<int>(value.AsInt64());
}

// The same key, "1" to "4", picks the stage in both objects. The two former prices stay nullopt
// when absent or null, which lets a view tell "no old price" from a price of 0.
StageInfo ReadStage(const Value& costs, const Value& rewards, const std::string& key) {
    const Value cost = Require(costs, key);
    StageInfo info;
    info.Price = Require(cost, "price").ToText();
    info.PriceInCents = Int(Require(cost, "priceCents"));
    if (auto was = cost.Find("priceWas"); was && !was->IsNull()) {
        info.PriceWas = was->ToText();
    }
    if (auto was = cost.Find("priceCentsWas"); was && !was->IsNull()) {
        info.PriceCentsWas = Int(*was);
    }
    info.Reward = Require(rewards, key).AsInt64();
    return info;
}

// Keys missing inside a present sale keep their defaults, so an empty object still yields a sale,
// of type None, which ThemeOf and GetChipMultiplier treat like no sale.
std::optional<ActiveSale> ReadSale(const Value& data) {
    const auto found = data.FindIgnoreCase("ActiveSale");
    if (!found || found->IsNull()) {
        return std::nullopt;
    }
    ActiveSale sale;
    if (auto type = found->FindIgnoreCase("Type")) {
        sale.Type = ReadSaleType(type->ToText());
    }
    if (auto multiplier = found->FindIgnoreCase("Multiplier")) {
        sale.Multiplier = static_cast<float>(multiplier->AsDouble());
    }
    if (auto expire = found->FindIgnoreCase("Expire")) {
        sale.Expire = expire->AsInt64();
    }
    return sale;
}

}  // namespace

// The match is exact and case-sensitive: "Running" gives None.
State ReadState(std::string_view text) {
    if (text == "running") {
        return State::Running;
    }
    if (text == "collectable") {
        return State::Collectable;
    }
    if (text == "collected") {
        return State::Collected;
    }
    return State::None;
}

SaleType ReadSaleType(std::string_view text) {
    if (text == "reward-sale") {
        return SaleType::RewardSale;
    }
    if (text == "payment-sale") {
        return SaleType::PaymentSale;
    }
    return SaleType::None;
}

InitData ReadInitData(const Value& data) {
    if (!data.IsObject()) {
        throw std::runtime_error("piggy bank answer has no \"data\" object");
    }
    // Filled locally, so a throw further down leaves the caller's data as it was.
    InitData init;
    if (auto state = data.FindIgnoreCase("State"); state && !state->IsNull()) {
        init.State = ReadState(state->ToText());
    }
    if (auto free = data.Find("free"); free && !free->IsNull()) {
        init.IsFreeCollectAvailable = free->AsBool();
    }
    init.Sale = ReadSale(data);
    init.Stage = Int(Require(data, "stage"));
    init.Progress = static_cast<float>(Require(data, "progress").AsDouble());
    init.FreeUnlockItemAmount = Int(Require(data, "freeUnlockItemAmount"));
    const Value user = Require(data, "user");
    init.Level = Int(Require(user, "level"));
    init.Stamps = Int(Require(user, "stamps"));
    const Value config = Require(data, "config");
    init.Share = Int(Require(config, "initialProgress"));
    init.Theme = Require(config, "theme").ToText();
    const Value costs = Require(config, "stageCosts");
    const Value rewards = Require(config, "stageRewards");
    // Stages count from 1 on the wire and in the interface, but from 0 in the array: key "2" goes
    // to StageInfos[1].
    for (int stage = 1; stage <= StageCount; ++stage) {
        init.StageInfos[stage - 1] = ReadStage(costs, rewards, std::to_string(stage));
    }
    return init;
}

// Stage 3 at 40 % gives 2, stage 4 at 99.5 % gives 3 and at 100 % gives 4. Stage 1 gives 0 at any
// progress, meaning that nothing is complete.
int MaxAvailableStage(int stage, float progress) {
    if (stage <= 1) {
        return 0;
    }
    if (stage == StageCount && progress == 100.0F) {
        return StageCount;
    }
    return stage - 1;
}

std::string ThemeOf(const std::string& theme, const std::optional<ActiveSale>& sale) {
    if (!sale) {
        return theme;
    }
    switch (sale->Type) {
        case SaleType::PaymentSale:
            return "discount";
        case SaleType::RewardSale:
            return sale->Multiplier == 3.0F ? "sale-triple" : "sale-double";
        case SaleType::None:
            break;
    }
    return theme;
}

// The namespace is spelled out because this member hides the free function of the same name.
int FeatureData::MaxAvailableStage() const {
    return Piggybank::MaxAvailableStage(_stage, Progress);
}

int FeatureData::GetChipMultiplier() const {
    if (!Sale || Sale->Type != SaleType::RewardSale) {
        return 1;
    }
    return Sale->Multiplier == 3.0F ? 3 : 2;
}

// Clamps at both ends, so the reference is valid for any number: 0 and 1 give the first entry, 7
// gives the fourth.
const StageInfo& FeatureData::Info(int stage) const {
    return StageInfos[static_cast<std::size_t>(stage < 1 ? 0 : std::min(stage, StageCount) - 1)];
}

// Replaces everything but StampChanged, which keeps the value of the last collect.
void FeatureData::UpdateFromInitData(const InitData& data) {
    ModifiedBy = Piggybank::ModifiedBy::Init;
    Progress = data.Progress;
    _stage = data.Stage;
    State = data.State;
    // Drops the user's choice for the highest completed stage; with stage 1 filling that is 0, no
    // selection.
    SelectedStage = Piggybank::MaxAvailableStage(data.Stage, data.Progress);
    Level = data.Level;
    Stamps = data.Stamps;
    IsFreeCollectAvailable = data.IsFreeCollectAvailable;
    Share = data.Share;
    FeatureTeaserProgress = Progress;
    FeatureTeaserStage = data.Stage;
    StageInfos = data.StageInfos;
    FreeUnlockItemAmount = data.FreeUnlockItemAmount;
    HasFreeUnlockItem = FreeUnlockItemAmount != 0;
    Sale = data.Sale;
    Theme = ThemeOf(data.Theme, data.Sale);
}

void FeatureData::UpdateFromStateSelectionChanged(int stage) {
    ModifiedBy = Piggybank::ModifiedBy::StageSelectionChanged;
    SelectedStage = stage;
}

void FeatureData::UpdateFromPaymentSuccess() {
    ModifiedBy = Piggybank::ModifiedBy::PaymentSucceeded;
}

// The stamp count is the new total and replaces the old one; it is not added.
void FeatureData::UpdateFromCollectData(bool stampChanged, int stamps) {
    ModifiedBy = Piggybank::ModifiedBy::Collect;
    StampChanged = stampChanged;
    Stamps = stamps;
}

// Progress and _stage stay untouched, so MaxAvailableStage and the selection don't move until the
// next init.
void FeatureData::UpdateFromFeatureTeaserProgress(float progress, int stage) {
    ModifiedBy = Piggybank::ModifiedBy::FeatureTeaserProgress;
    FeatureTeaserProgress = progress;
    FeatureTeaserStage = stage;
}

}  // namespace features::shop::Piggybank
