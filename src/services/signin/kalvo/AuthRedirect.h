#pragma once
// AuthRedirect: what a page address that the sign-in view passes through says about the
// sign-in. Only an address at the redirect address (the same text, then its end, "/", "?"
// or "#") can hand in a code; any other page with "?code=" in it is just a page.
//
//   AuthRedirect::CodeOf("https://site.invalid/sso?code=abc&state=x", "https://site.invalid/sso")
//       -> "abc"
//   AuthRedirect::CodeOf("https://site.invalid/sso?code=", ...)      -> ""  (an empty code)
//   AuthRedirect::CodeOf("https://evil.invalid/?code=abc", ...)      -> nothing
//   AuthRedirect::IsError("https://site.invalid/sso?error=access_denied")   -> true
//
// The code is the value of the first "code" parameter of the query, ending at the next "&"
// or "#", taken as it stands (no unescaping). An address that carries "?error=" anywhere
// ends the sign-in as an error.
//
// Rules: stateless. Codes are secrets: never log an address that holds one.

#include <optional>
#include <string>
#include <string_view>

namespace services::signin::kalvo {

class AuthRedirect {
public:
    static std::optional<std::string> CodeOf(std::string_view address,
                                             std::string_view redirectUrl);
    static bool IsError(std::string_view address);
    // The address without its query and fragment, for log lines.
    static std::string WithoutQuery(std::string_view address);
};

}  // namespace services::signin::kalvo
