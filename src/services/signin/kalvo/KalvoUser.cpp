/*
 * Turns the text of a user-info answer into a KalvoUser and cuts the id out of its Sub.
 */
#include "services/signin/kalvo/KalvoUser.h"

#include "services/signin/kalvo/internal/JsonMembers.h"

namespace services::signin::kalvo {

std::string KalvoUser::Id() const {
    const auto first = Sub.find('|');
    if (first == std::string::npos) {
        return Sub;
    }
    const auto next = Sub.find('|', first + 1);
    // For "a|42|x" first is 1 and next is 4, so two characters from index 2 give "42".
    return Sub.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

std::optional<KalvoUser> KalvoUser::FromJson(std::string_view text) {
    const auto object = internal::ParseObject(text);
    if (!object) {
        return std::nullopt;
    }
    KalvoUser user;
    // One member that fails to read rejects the whole answer, so no half-filled user gets out.
    if (!internal::ReadText(*object, "sub", user.Sub) ||
        !internal::ReadText(*object, "email", user.Email) ||
        !internal::ReadFlag(*object, "newsletter", user.NewsletterAccepted) ||
        !internal::ReadFlag(*object, "terms", user.TermsAccepted) || user.Sub.empty()) {
        return std::nullopt;
    }
    return user;
}

}  // namespace services::signin::kalvo
