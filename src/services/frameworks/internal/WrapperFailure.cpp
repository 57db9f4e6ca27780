#include "services/frameworks/internal/WrapperFailure.h"

#include <string>

#include "foundation/Log.h"

namespace services::frameworks::internal {

void ReportCurrentException(std::string_view prefix) {
    std::string message = "unknown error";
    try {
        throw;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    foundation::Log::Breadcrumb(message);
    foundation::Log::Error(std::string(prefix) + message);
}

}  // namespace services::frameworks::internal
