#pragma once
// PaymentRedeemCouponRequest: redeems a coupon code ("payment/redeemCoupon" {"code"}), answered
// with the coupon's result and the goods it granted. Carries the session, is resent on a bad
// connection, shows no error.
//
//   {"status": 200, "coupon": {"result": "redeemed", "type": "gift", "amount": 0,
//    "items": [{"type": "chips", "amount": "100000"}, {"type": "rudevavJoker", "amount": "2"}]}}
//
// Result is "redeemed", "used" or "inactive" (refusals with their own message); anything else
// is a failure. The backend sends "coupon": [] for no coupon, which reads as an empty coupon.

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct PaymentRedeemCouponResponse : BaseResponse {
    struct CouponData {
        std::int64_t Amount = 0;
        std::string Result;
        std::string Type;
        std::vector<data::SerializedReward> Items;
        static void Map(foundation::json::Mapper<CouponData>& m);
    };

    CouponData Coupon;

    static void Map(foundation::json::Mapper<PaymentRedeemCouponResponse>& m);
};

class PaymentRedeemCouponRequest : public GenericRequest<PaymentRedeemCouponResponse> {
public:
    // The code goes out exactly as typed.
    explicit PaymentRedeemCouponRequest(const std::string& code);

    // Every "coupon":[] becomes "coupon":{}; an empty text stays empty.
    static std::string RewriteEmptyCoupon(std::string text);

protected:
    std::string PreParseRawJson(std::string text) override;
};

}  // namespace core::network
