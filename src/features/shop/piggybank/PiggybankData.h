#pragma once
// The piggy bank's data (namespace features::shop::Piggybank): the backend's answer to
// "piggy-bank/get" (InitData) and the one FeatureData that the feature updates in place.
//
//   FeatureData data;
//   data.UpdateFromInitData(ReadInitData(json));   // ModifiedBy Init, SelectedStage reset
//   if (data.MaxAvailableStage() > 0) ... data.StageInfos[data.SelectedStage - 1].PriceInCents
//
// Stages 1 to 4 fill from 0 to 100 %; the completed ones are those below the filling stage,
// and stage 4 itself at exactly 100 %. A sale forces its theme: a payment sale "discount", a
// reward sale "sale-triple" at multiplier 3.0 and "sale-double" otherwise.
//
// ModifiedBy is the one channel to the views: each update sets it, and the listeners of the
// feature's Updated read the last one set in the frame.
//
// Rules: main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation::json {
class Value;
}

namespace features::shop::Piggybank {

enum class ModifiedBy {
    Init = 0,
    StageSelectionChanged = 1,
    PaymentSucceeded = 2,
    Collect = 3,
    FeatureTeaserProgress = 4
};

enum class State { None = 0, Running = 1, Collectable = 2, Collected = 3 };
enum class SaleType { None = 0, RewardSale = 1, PaymentSale = 2 };

// The wire strings ("running", "reward-sale" ...); an unknown one reads as None.
State ReadState(std::string_view text);
SaleType ReadSaleType(std::string_view text);

inline constexpr int StageCount = 4;

struct StageInfo {
    std::string Price;
    std::int32_t PriceInCents = 0;
    std::optional<std::string> PriceWas;
    std::optional<std::int32_t> PriceCentsWas;
    std::int64_t Reward = 0;
};

struct ActiveSale {
    SaleType Type = SaleType::None;
    float Multiplier = 0;
    // Unix milliseconds.
    std::int64_t Expire = 0;
};

// InitResponse::InternalData.
struct InitData {
    Piggybank::State State = Piggybank::State::None;
    int Stage = 0;
    int Level = 0;
    int Stamps = 0;
    int FreeUnlockItemAmount = 0;
    bool IsFreeCollectAvailable = false;
    float Progress = 0;
    int Share = 0;
    std::array<StageInfo, StageCount> StageInfos{};
    std::string Theme;
    std::optional<ActiveSale> Sale;
};

// The "data" object of a "get" answer. Throws (std::runtime_error or json::TypeError) when a
// block or key that it reads is missing or of the wrong type; only "priceWas",
// "priceCentsWas", "activeSale", "state" and "free" may be absent.
InitData ReadInitData(const foundation::json::Value& data);

// The highest completed stage of a filling stage at a progress in percent.
int MaxAvailableStage(int stage, float progress);
// The theme a sale forces, or the backend's theme without one.
std::string ThemeOf(const std::string& theme, const std::optional<ActiveSale>& sale);

class FeatureData {
public:
    Piggybank::State State = Piggybank::State::None;
    int SelectedStage = 0;
    int Level = 0;
    int Stamps = 0;
    bool StampChanged = false;
    bool IsFreeCollectAvailable = false;
    float Progress = 0;
    float FeatureTeaserProgress = 0;
    int FeatureTeaserStage = 0;
    int Share = 0;
    std::string Theme;
    bool HasFreeUnlockItem = false;
    int FreeUnlockItemAmount = 0;
    std::array<StageInfo, StageCount> StageInfos{};
    Piggybank::ModifiedBy ModifiedBy = Piggybank::ModifiedBy::Init;
    std::optional<ActiveSale> Sale;

    int Stage() const { return _stage; }
    int MaxAvailableStage() const;
    // 1 without a reward sale; 3 for a reward sale of multiplier 3.0, else 2.
    int GetChipMultiplier() const;
    // The stage's info, stage 1 for a stage below 1.
    const StageInfo& Info(int stage) const;

    void UpdateFromInitData(const InitData& data);
    void UpdateFromStateSelectionChanged(int stage);
    void UpdateFromPaymentSuccess();
    void UpdateFromCollectData(bool stampChanged, int stamps);
    void UpdateFromFeatureTeaserProgress(float progress, int stage);

private:
    int _stage = 0;
};

}  // namespace features::shop::Piggybank
