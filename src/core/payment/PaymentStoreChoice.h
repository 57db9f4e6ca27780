#pragma once
// Which store's backend calls the build uses (Starter and Finalizer choose by it).

namespace core::payment {

enum class PaymentStore { PlayStore, Amazon, Ios, Uwp };

// Apple store builds: Ios; Windows store builds: Uwp; any other build by the Android target
// store's name: "playstore" PlayStore, anything else Amazon.
PaymentStore CurrentPaymentStore();

}  // namespace core::payment
