#pragma once
// ShopInitDataRequest: the shop's data ("shop/v2/initData", no fields), answered with
// ShopInitDataResponse. Carries the session, is resent on a bad connection, shows no error.
//
//   std::make_shared<ShopInitDataRequest>()->Request([](const auto& shop) { Store(*shop); });
//
// The raw answer goes through Unescape before it is read: the backend escapes characters inside
// its strings that the shop shows as they are. An escaped quote inside a string therefore ends
// that string early and the answer cannot be read; the framework logs it and no success
// callback runs.

#include <string>

#include "core/network/requests/shop/ShopInitDataResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

class ShopInitDataRequest : public GenericRequest<ShopInitDataResponse> {
public:
    ShopInitDataRequest();

    // Replaces every backslash escape by the character it stands for: \uXXXX (as UTF-8), \",
    // \\, \/, \b, \f, \n, \r, \t, and any other escaped character by itself. A lone trailing
    // backslash, or a \u without four hex digits, stays as it is.
    static std::string Unescape(const std::string& text);

protected:
    std::string PreParseRawJson(std::string text) override;
};

}  // namespace core::network
