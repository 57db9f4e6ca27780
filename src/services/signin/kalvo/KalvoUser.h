#pragma once
// KalvoUser: the user info of the group sign-on ({"sub", "email", "newsletter", "terms"})
// with the access token of the token set that fetched it.
//
//   auto user = KalvoUser::FromJson(response.Text());    // nothing for a bad answer
//   user->AccessToken = set.AccessToken;
//   Log(user->Id());                                      // "kalvo|42" -> "42"
//
// FromJson accepts only a JSON object with a non-empty text "sub"; "email" is a text and
// "newsletter" and "terms" are booleans where present (missing: empty, false). Any other text
// gives nothing, so an error answer ({"error": "invalid_token"}) is no user.
//
// Id is the text between the first "|" of Sub and the next one (or the end); a Sub without
// "|" is its own id.
//
// Rules: a plain value. AccessToken is a secret: never log it.

#include <optional>
#include <string>
#include <string_view>

namespace services::signin::kalvo {

struct KalvoUser {
    std::string Sub;
    std::string Email;
    bool NewsletterAccepted = false;
    bool TermsAccepted = false;
    std::string AccessToken;

    std::string Id() const;

    static std::optional<KalvoUser> FromJson(std::string_view text);
};

}  // namespace services::signin::kalvo
