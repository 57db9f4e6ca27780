#include "core/network/requests/user/UserRequests.h"

#include <stdexcept>

#include "core/network/requests/user/UserAnswers.h"
#include "core/network/transport/ApiEndpoints.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::network {
namespace {

namespace json = foundation::json;

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

}  // namespace

UserSetLocaleRequest::UserSetLocaleRequest(const std::string& localeLong)
    : GenericRequest(std::string(ApiEndpoints::UserSetLocale), true, true, false),
      _locale(localeLong) {
    if (CodePoints(localeLong) != 5) {
        throw std::invalid_argument("The locale (" + localeLong + ") was not formatted correctly!");
    }
    AddField("locale", json::Value(localeLong));
}

void UserSetLocaleRequest::HandleResponse(EmptyResponse&) {
    if (auto* user = UserAnswers::For(Path())) {
        user->SetLocaleLong(_locale);
    }
}

void UserSetLocaleRequest::HandleError(const RequestError&) {
    foundation::Log::Error("Couldn't change language to: " + _locale);
}

UserSetNewsLetterRequest::UserSetNewsLetterRequest(bool status)
    : GenericRequest(std::string(ApiEndpoints::UserSetNewsLetter), true, true, false) {
    AddField("newsletter", json::Value(status ? "1" : "0"));
}

void UserSetNewsLetterRequest::HandleResponse(UserSetResponse& response) {
    if (!response.User) {
        foundation::Log::Warning("The answer of " + Path() + " carries no user block",
                                 foundation::LogChannel::Mapi);
        return;
    }
    UserSetResponse::ApplyUserBlock(*response.User);
}

UserUploadAvatarRequest::UserUploadAvatarRequest(const std::string& base64Image)
    : GenericRequest(std::string(UserUploadAvatar), true, true, false) {
    AddField("imageName", json::Value(ImageName));
    AddField("imageBase64", json::Value(base64Image));
}

void UserUploadAvatarRequest::HandleResponse(EmptyResponse&) {
    const json::Value big = ObjectResponse()["userAvatars"]["upload"]["big"];
    if (!big.IsString()) {
        return;
    }
    if (auto* user = UserAnswers::For(Path())) {
        user->SetAvatar(big.AsString());
    }
}

StoreRestoreIdRequest::StoreRestoreIdRequest(const std::string& restoreId)
    : GenericRequest(std::string(ApiEndpoints::FreshchatSetRestoreId), true, true, false) {
    AddField("recoveryId", json::Value(restoreId));
}

}  // namespace core::network
