// The native offers: the feature, its popups and template builders, and its player line. The
// offer trigger of the development tools is the app's to install.

#include <string>

#include "core/feature/FeatureRegistry.h"
#include "features/shop/nativeoffers/NativeOffersContent.h"
#include "features/shop/nativeoffers/NativeOffersFeature.h"
#include "features/shop/nativeoffers/NativeOffersLine.h"

CASINO_FEATURE_REGISTRATION(shop, nativeoffers) {
    namespace NativeOffers = features::shop::NativeOffers;
    registration.AddComponent<NativeOffers::Feature>("NativeOffers",
                                                     std::string(NativeOffers::Feature::Name), 430);
    registration.AddContent(&NativeOffers::RegisterNativeOffersContent);
    registration.AddPlayerLine<NativeOffers::NativeOffersLine>();
}
