#include "core/network/requests/shop/PaymentRedeemCouponRequest.h"

#include <string_view>

#include "core/network/transport/ApiEndpoints.h"

namespace core::network {

PaymentRedeemCouponRequest::PaymentRedeemCouponRequest(const std::string& code)
    : GenericRequest(std::string(ApiEndpoints::PaymentRedeemCoupon), true, true, false) {
    AddField("code", foundation::json::Value(code));
}

std::string PaymentRedeemCouponRequest::RewriteEmptyCoupon(std::string text) {
    constexpr std::string_view kEmptyList = "\"coupon\":[]";
    constexpr std::string_view kEmptyObject = "\"coupon\":{}";
    for (auto at = text.find(kEmptyList); at != std::string::npos;
         at = text.find(kEmptyList, at + kEmptyObject.size())) {
        text.replace(at, kEmptyList.size(), kEmptyObject);
    }
    return text;
}

std::string PaymentRedeemCouponRequest::PreParseRawJson(std::string text) {
    return RewriteEmptyCoupon(std::move(text));
}

}  // namespace core::network

namespace core::network {

void PaymentRedeemCouponResponse::CouponData::Map(foundation::json::Mapper<CouponData>& m) {
    m.Field("Amount", &CouponData::Amount);
    m.Field("Result", &CouponData::Result);
    m.Field("Type", &CouponData::Type);
    m.Field("Items", &CouponData::Items);
}

void PaymentRedeemCouponResponse::Map(foundation::json::Mapper<PaymentRedeemCouponResponse>& m) {
    m.Field("Coupon", &PaymentRedeemCouponResponse::Coupon);
}

}  // namespace core::network
