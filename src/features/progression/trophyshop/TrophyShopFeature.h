#pragma once
// TrophyShop::Feature: the trophy shop's balances (namespace features::progression::TrophyShop):
// the trophies (Wallet) and the achievement gems (GemsWallet) that the achievements' gem shop
// spends. Setting either marks the feature dirty, so Updated follows in the next late step.
//
//   auto* shop = TrophyShop::Feature::Instance();
//   shop->SetGemsWallet(120);
//   auto s = shop->Updated.SubscribeScoped([](TrophyShop::Feature& f) { f.GemsWallet(); });
//
// Start-up sends "premiumshop/userinit" without waiting for it; its answer sets Wallet from
// "payload" -> "wallet" -> "amount" and GemsWallet from the first "currencies" entry whose
// "currency" is "achievement-gems" (0 when either is missing). A failed call changes nothing.
//
// Rules: main thread only; the balances live in memory only.

#include <cstdint>
#include <string_view>

#include "core/feature/BaseFeature.h"

namespace features::progression::TrophyShop {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view GemsCurrency = "achievement-gems";

    std::int64_t Wallet() const { return _wallet; }
    void SetWallet(std::int64_t value);
    std::int64_t GemsWallet() const { return _gemsWallet; }
    void SetGemsWallet(std::int64_t value);

    // Sends "premiumshop/userinit"; the balances change when its answer arrives.
    void RequestWallet();

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    std::int64_t _wallet = 0;
    std::int64_t _gemsWallet = 0;
};

}  // namespace features::progression::TrophyShop
