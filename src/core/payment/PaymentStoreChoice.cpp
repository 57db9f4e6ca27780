/*
 * Maps the running configuration's target store to a payment store, and goes by the Android target
 * store's name when no configuration runs or the store is another one.
 */
#include "core/payment/PaymentStoreChoice.h"

#include "core/config/Config.h"

namespace core::payment {

PaymentStore CurrentPaymentStore() {
    using Configuration::VendorStore;
    if (const auto* config = Configuration::Config::Running()) {
        switch (config->TargetStore()) {
            case VendorStore::Apple:
                return PaymentStore::Ios;
            case VendorStore::Windows:
                return PaymentStore::Uwp;
            default:
                break;
        }
    }
    const auto& storeName = Configuration::Config::Services().androidTargetStoreName;
    // storeName is tested before it is called; when unset it gives Amazon, like any name but the
    // exact "playstore".
    return storeName && storeName() == "playstore" ? PaymentStore::PlayStore : PaymentStore::Amazon;
}

}  // namespace core::payment
