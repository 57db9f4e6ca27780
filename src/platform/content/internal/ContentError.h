#pragma once
// The failure inside the content system's own operations: its text becomes the failed
// handle's OperationException(). Never leaves the content system.

#include <stdexcept>
#include <string>

namespace platform::content::internal {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::content::internal
