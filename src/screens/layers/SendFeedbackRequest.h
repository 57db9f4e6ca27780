#pragma once
// SendFeedbackRequest: "feedback", the rating box's text for the backend (namespace
// screens::layers). Body: "feedback" = "[<rating>]: <text>" and "origin"; with the session,
// retried on a bad connection, no error dialog. The answer carries nothing.

#include <string>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace screens::layers {

class SendFeedbackRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    static constexpr const char* Path = "feedback";

    SendFeedbackRequest(const std::string& rating, const std::string& text,
                        const std::string& origin);
};

}  // namespace screens::layers
