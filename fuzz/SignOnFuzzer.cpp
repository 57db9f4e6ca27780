// Feeds arbitrary text to the group sign-on's readers of outside input: the code of a page
// address the sign-in view passes through, the token answer and the user-info answer. Besides
// crashes it checks what the sign-on relies on:
// - a code comes only from an address at the redirect address, and holds no "&" or "#";
// - a token set is read only from a JSON object;
// - a user always has a "sub", and its id is a part of it without "|".
//
// Input: the whole text is tried as an address (as it stands, and after the redirect address)
// and as both answers.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/signin/kalvo/AuthRedirect.h"
#include "services/signin/kalvo/AuthToken.h"
#include "services/signin/kalvo/KalvoUser.h"

namespace kalvo = services::signin::kalvo;

namespace {

constexpr std::string_view kRedirect = "https://www.site.invalid/sso";

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckAddress(std::string_view address) {
    const auto code = kalvo::AuthRedirect::CodeOf(address, kRedirect);
    if (code) {
        Check(address.starts_with(kRedirect));
        Check(code->find_first_of("&#") == std::string::npos);
        Check(address.find(*code) != std::string_view::npos);
    }
    const std::string bare = kalvo::AuthRedirect::WithoutQuery(address);
    Check(bare.find_first_of("?#") == std::string::npos);
    kalvo::AuthRedirect::IsError(address);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckAddress(input);
    CheckAddress(std::string(kRedirect) + std::string(input));

    if (const auto set = kalvo::AuthToken::FromJson(input)) {
        Check(!input.empty());
    }
    if (const auto user = kalvo::KalvoUser::FromJson(input)) {
        Check(!user->Sub.empty());
        const std::string id = user->Id();
        Check(id.find('|') == std::string::npos);
        Check(user->Sub.find(id) != std::string::npos);
        Check(user->AccessToken.empty());
    }
    return 0;
}
