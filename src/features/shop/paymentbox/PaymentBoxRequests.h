#pragma once
// The payment box's two calls (namespace features::shop::PaymentBox), both answered with the
// chest lists (DataResponse). Each carries the session, is resent on a bad connection and shows
// no error; the caller applies the answer.
//
//   std::make_shared<GetRequest>()->Request([](const auto& answer) { ... });
//
// | class          | path                 | body |
// |----------------|----------------------|------|
// | GetRequest     | payment-box/get      | none |
// | CollectRequest | payment-box/collect  | none |
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/shop/paymentbox/PaymentBoxData.h"

namespace features::shop::PaymentBox {

class GetRequest : public core::network::GenericRequest<DataResponse> {
public:
    static constexpr std::string_view Path = "payment-box/get";

    GetRequest() : GenericRequest(std::string(Path), true, true, false) {}
};

class CollectRequest : public core::network::GenericRequest<DataResponse> {
public:
    static constexpr std::string_view Path = "payment-box/collect";

    CollectRequest() : GenericRequest(std::string(Path), true, true, false) {}
};

}  // namespace features::shop::PaymentBox
