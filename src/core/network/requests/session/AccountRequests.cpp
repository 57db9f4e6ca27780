/*
 * Builds the sign-up, forgotten-password and account-deletion requests, and hands the user block
 * of the deletion answers to one shared sink. Such an answer goes from HandleResponse through
 * Apply to ApplyUserBlock and on to the sink. The sink must be set before an answer arrives:
 * without a sink, or without a user block, a warning is logged and nothing is updated.
 */
#include "core/network/requests/session/AccountRequests.h"

#include "core/network/transport/ApiEndpoints.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::network {
namespace {

namespace json = foundation::json;

// One slot for the whole program, built on first use, so it can be set at any point during
// start-up.
UserSetResponse::UserBlockSink& Sink() {
    static UserSetResponse::UserBlockSink sink;
    return sink;
}

void Apply(const UserSetResponse& response, const std::string& path) {
    if (!response.User) {
        foundation::Log::Warning("The answer of " + path + " carries no user block",
                                 foundation::LogChannel::Mapi);
        return;
    }
    UserSetResponse::ApplyUserBlock(*response.User);
}

}  // namespace

void UserSetResponse::SetUserBlockSink(UserBlockSink sink) {
    Sink() = std::move(sink);
}

void UserSetResponse::ApplyUserBlock(const UserResponseData& user) {
    if (!Sink()) {
        foundation::Log::Warning("No user data takes the user block of an answer",
                                 foundation::LogChannel::Mapi);
        return;
    }
    // Runs the sink at once, within the handling of the answer. The block still belongs to the
    // response, so a sink that keeps it needs its own copy.
    Sink()(user);
}

SignUpRequest::SignUpRequest(const std::string& email, const std::string& username,
                             const std::string& password, bool newsletter)
    : GenericRequest(std::string(ApiEndpoints::SignUp), true, true, false) {
    AddField("email", json::Value(email));
    AddField("username", json::Value(username));
    AddField("password", json::Value(password));
    // A fixed true: the constructor takes no age, so this field does not depend on the caller.
    AddField("age", json::Value(true));
    AddField("newsletter", json::Value(newsletter));
}

ForgotPasswordRequest::ForgotPasswordRequest(const std::string& email)
    : GenericRequest(std::string(ApiEndpoints::ForgotPassword), true, true, false) {
    AddField("email", json::Value(email));
}

UserDeleteAccountRequest::UserDeleteAccountRequest()
    : GenericRequest(std::string(ApiEndpoints::UserDeleteAccount), true, true, false) {}

void UserDeleteAccountRequest::HandleResponse(UserSetResponse& response) {
    // The path only tells the warning which request's answer lacked the block; deleting and
    // cancelling are otherwise handled alike.
    Apply(response, Path());
}

UserCancelDeleteAccountRequest::UserCancelDeleteAccountRequest()
    : GenericRequest(std::string(ApiEndpoints::UserCancelDeleteAccount), true, true, false) {}

void UserCancelDeleteAccountRequest::HandleResponse(UserSetResponse& response) {
    Apply(response, Path());
}

}  // namespace core::network
