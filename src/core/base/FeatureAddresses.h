#pragma once
// FeatureAddresses: the scenes that core opens and a feature owns, by role (namespace
// core::scenes). Core asks for a role's address; the feature that builds the scene registers
// it once at start-up, so that core names no scene of a feature:
//
//   FeatureAddresses::Register(FeatureAddresses::JokerBailout, "jokerbailout/scenes/...");
//   scenes.ShowPopupScene(FeatureAddresses::Get(FeatureAddresses::LevelUp));
//
// A role nobody registered answers its default: empty (nothing opens) where the owning
// feature registers the address, or the address of a scene whose feature has no folder yet:
//
//   role                          default
//   JokerBailout                  (empty: shop/jokerbailout registers it)
//   DeleteAccount                 "support/scenes/DeleteAccount"
//   LevelUp                       "levelup/scenes/LevelUp"
//   MaxLevel                      "levelup/scenes/MaxLevel"
//   JokersSubscriptionPurchased   "shop/scenes/subscription/jokers dbl purchased"
//   ChipsSubscriptionPurchased    "shop/scenes/subscription/chips dbl purchased"
//   Subscription                  "shop/scenes/subscription/subscription scene"
//                                 (the daily-login subscription popup; its parameter "type"
//                                 is "chips" or "jokers")
//
// Registering a role again replaces its address; Unregister brings the default back.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>

namespace core::scenes {

struct FeatureAddress {
    std::string_view role;
    std::string_view defaultAddress;
};

class FeatureAddresses {
public:
    static constexpr FeatureAddress JokerBailout{"JokerBailout", {}};
    static constexpr FeatureAddress DeleteAccount{"DeleteAccount", "support/scenes/DeleteAccount"};
    static constexpr FeatureAddress LevelUp{"LevelUp", "levelup/scenes/LevelUp"};
    static constexpr FeatureAddress MaxLevel{"MaxLevel", "levelup/scenes/MaxLevel"};
    static constexpr FeatureAddress JokersSubscriptionPurchased{
        "JokersSubscriptionPurchased", "shop/scenes/subscription/jokers dbl purchased"};
    static constexpr FeatureAddress ChipsSubscriptionPurchased{
        "ChipsSubscriptionPurchased", "shop/scenes/subscription/chips dbl purchased"};
    static constexpr FeatureAddress Subscription{"Subscription",
                                                 "shop/scenes/subscription/subscription scene"};

    // --- Filled by the features
    static void Register(const FeatureAddress& role, std::string address);
    static void Unregister(const FeatureAddress& role);

    // --- Read by core
    // The registered address, else the role's default (empty: none).
    static std::string Get(const FeatureAddress& role);
};

}  // namespace core::scenes
