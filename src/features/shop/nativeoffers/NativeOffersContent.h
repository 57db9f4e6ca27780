#pragma once
// The compiled-in content of the native offers (namespace features::shop::NativeOffers): the
// popups "nativeoffers/OfferScene" and "nativeoffers/OfferCardScene", and the template builders
// that the offer packs name in their "offer_prefab" entry: "nativeoffers/templates/single" and
// "nativeoffers/templates/double" (big offers with one and two price point slots, each slot
// PricePoint<i> with Primary, BuyButton and Rewards), and "nativeoffers/templates/card" (one
// card: Background, OfferTime, PricePoint with BuyButton and BestOffer, HelpButton, CloseButton,
// HelpPanel).
//
//   NativeOffers::RegisterNativeOffersContent({"default"});
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Object;
class Scene;
}  // namespace platform::engine

namespace features::shop::NativeOffers {

inline constexpr std::string_view SingleTemplateAddress = "nativeoffers/templates/single";
inline constexpr std::string_view DoubleTemplateAddress = "nativeoffers/templates/double";
inline constexpr std::string_view CardTemplateAddress = "nativeoffers/templates/card";

void RegisterNativeOffersContent(std::vector<std::string> skinLabels);
void BuildOfferScene(platform::engine::Scene& scene);
void BuildOfferCardScene(platform::engine::Scene& scene);
void BuildBigOfferTemplate(platform::engine::Object& root, int slots);
void BuildCardTemplate(platform::engine::Object& root);

}  // namespace features::shop::NativeOffers
