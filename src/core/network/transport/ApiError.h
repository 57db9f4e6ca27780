#pragma once
// ApiError: the log record of one failed call; built, logged, dropped.

#include <optional>
#include <string>

namespace core::network {

struct ApiError {
    std::string Message;
    std::string URL;
    std::optional<std::string> Raw;  // the (masked) response body; none without a response
    std::string PostData;            // the masked request body

    // Message, " \nRaw: ", Raw, ": \nURL: ", URL, " \nPost: ", PostData.
    std::string ToString() const {
        return Message + " \nRaw: " + Raw.value_or("") + ": \nURL: " + URL + " \nPost: " + PostData;
    }
};

}  // namespace core::network
