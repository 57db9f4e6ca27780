#pragma once
// AuthToken: the token set of the group sign-on, as the identity provider's token answer
// gives it ({"id_token", "access_token", "refresh_token"}) and as the device caches it.
//
//   if (auto set = AuthToken::FromJson(response.Text())) cache(*set);
//
// FromJson accepts only a JSON object whose members, where present, are texts; a missing
// member is empty. Any other text (no JSON, cut short, an array, a number where a text
// belongs) gives nothing.
//
// Rules: a plain value. Every member is a secret: never log one.

#include <optional>
#include <string>
#include <string_view>

namespace services::signin::kalvo {

struct AuthToken {
    std::string IdToken;
    std::string AccessToken;
    std::string RefreshToken;

    static std::optional<AuthToken> FromJson(std::string_view text);
};

}  // namespace services::signin::kalvo
