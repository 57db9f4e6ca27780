/*
 * Fills the bodies of the profile's update calls. Each constructor hands its endpoint to
 * ProfileRequest and adds its fields as text; date parts pass through Digits first.
 */
#include "features/profile/profile/ProfileRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::profile::ProfileV2 {

using foundation::json::Value;

// The width counts digits without the sign, and a longer number is never cut: (5, 2) gives "05",
// (-5, 2) gives "-05", (12345, 4) gives "12345".
std::string Digits(int value, int width) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    }
    return value < 0 ? "-" + text : text;
}

UpdatePersonalDataRequest::UpdatePersonalDataRequest(UpdateType type, const std::string& value)
    : ProfileRequest(ApiEndpoints::UpdatePersonalData) {
    // The field's key depends on the type, so one class serves the different single-value updates.
    AddField(UpdateTypeKey(type), Value(value));
}

// The parts go out as given; no calendar check happens here.
UpdatePersonalDataRequest::UpdatePersonalDataRequest(const BirthDate& date)
    : ProfileRequest(ApiEndpoints::UpdatePersonalData) {
    AddField("day", Value(Digits(date.day, 2)));
    AddField("month", Value(Digits(date.month, 2)));
    AddField("year", Value(Digits(date.year, 4)));
}

UpdateEmailRequest::UpdateEmailRequest(const std::string& email)
    : ProfileRequest(ApiEndpoints::UpdateEmail) {
    AddField("email", Value(email));
    NotTraceableInternalErrorCodes().push_back(NotLoggedErrorCode);
}

// The repeated password is sent along, not compared here.
UpdatePasswordRequest::UpdatePasswordRequest(const std::string& current,
                                             const std::string& newPassword,
                                             const std::string& repeated)
    : ProfileRequest(ApiEndpoints::UpdatePassword) {
    AddField("currentPassword", Value(current));
    AddField("newPassword", Value(newPassword));
    AddField("newPasswordRepeat", Value(repeated));
}

SetAvatarRequest::SetAvatarRequest(const std::string& avatarId)
    : ProfileRequest(ApiEndpoints::SetAvatar) {
    AddField("id", Value(avatarId));
}

}  // namespace features::profile::ProfileV2
