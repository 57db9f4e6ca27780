#pragma once
// TrophyShop::Feature: the trophy shop's balances (namespace features::progression::TrophyShop):
// the trophies (Wallet) and the achievement gems (GemsWallet) that the achievements' gem shop
// spends. Setting either marks the feature dirty, so Updated follows in the next late step.
//
//   auto* shop = TrophyShop::Feature::Instance();
//   shop->SetGemsWallet(120);
//   auto s = shop->Updated.SubscribeScoped([](TrophyShop::Feature& f) { f.GemsWallet(); });
//   shop->OpenMainScene("chips");   // the shop, scrolled to the first "chips" card
//
// Start-up listens to "_user_premiumshop" and sends "premiumshop/userinit" without waiting for
// it; its answer sets Wallet from "payload" -> "wallet" -> "amount" and GemsWallet from the
// first "currencies" entry whose "currency" is "achievement-gems" (0 when either is missing).
// A push sets Wallet the same way and leaves the gems as they are without such an entry; an
// unreadable push is logged and dropped. A failed call changes nothing.
//
// Rules: main thread only; the balances live in memory only.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/feature/BaseFeature.h"

namespace features::progression::TrophyShop {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view GemsCurrency = "achievement-gems";
    static constexpr std::string_view MainLayerAddress = "premiumshop/TrophyShop";
    static constexpr std::string_view PushKey = "_user_premiumshop";

    std::int64_t Wallet() const { return _wallet; }
    void SetWallet(std::int64_t value);
    std::int64_t GemsWallet() const { return _gemsWallet; }
    void SetGemsWallet(std::int64_t value);
    // True once a balances answer or push has set the balances.
    bool HasBalances() const { return _hasBalances; }

    // Sends "premiumshop/userinit"; the balances change when its answer arrives.
    void RequestWallet();
    // The socket message of "_user_premiumshop" as a whole object.
    void ParseMessage(const foundation::json::Value& message);

    // Below the activate level nothing; else the shop over the current overlay, "goto" = item.
    void OpenMainScene(const std::string& item) override;
    // "secondarycurrency" becomes "premiumshopcurrency".
    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    std::int64_t _wallet = 0;
    std::int64_t _gemsWallet = 0;
    bool _hasBalances = false;
};

}  // namespace features::progression::TrophyShop
