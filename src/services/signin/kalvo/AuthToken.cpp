/*
 * Parses a token answer into a token set, all or nothing: the members are read into a local set,
 * and the first one that cannot be read discards the whole.
 */
#include "services/signin/kalvo/AuthToken.h"

#include "services/signin/kalvo/internal/JsonMembers.h"

namespace services::signin::kalvo {

std::optional<AuthToken> AuthToken::FromJson(std::string_view text) {
    const auto object = internal::ParseObject(text);
    if (!object) {
        return std::nullopt;
    }
    AuthToken set;
    if (!internal::ReadText(*object, "id_token", set.IdToken) ||
        !internal::ReadText(*object, "access_token", set.AccessToken) ||
        !internal::ReadText(*object, "refresh_token", set.RefreshToken)) {
        return std::nullopt;
    }
    return set;
}

}  // namespace services::signin::kalvo
