// The payment box: the feature, its teasers and scenes, its player line and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/shop/paymentbox/PaymentBoxContent.h"
#include "features/shop/paymentbox/PaymentBoxFeature.h"
#include "features/shop/paymentbox/PaymentBoxLine.h"
#include "features/shop/paymentbox/PaymentBoxLogChannel.h"

CASINO_FEATURE_REGISTRATION(shop, paymentbox) {
    namespace PaymentBox = features::shop::PaymentBox;
    registration.AddComponent<PaymentBox::Feature>("PaymentBox", "payment-box", 480);
    registration.AddContent(&PaymentBox::RegisterPaymentBoxContent);
    registration.AddPlayerLine<PaymentBox::PaymentBoxLine>();
    registration.AddLogChannel(PaymentBox::LogChannelName);
}
