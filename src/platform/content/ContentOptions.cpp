/*
 * Works out the two default folders; neither function creates the folder it returns.
 */
#include "platform/content/ContentOptions.h"

#include <system_error>

namespace platform::content {

std::filesystem::path DefaultContentRoot() {
#ifdef CASINO_CONTENT_ROOT
    return std::filesystem::path(CASINO_CONTENT_ROOT);
#else
    return std::filesystem::current_path() / "content";
#endif
}

std::filesystem::path DefaultCacheRoot() {
    // With an error_code the lookup reports failure instead of throwing, which lets the fallback
    // below apply.
    std::error_code ec;
    auto temp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        temp = "/tmp";
    }
    return temp / "casino-content";
}

}  // namespace platform::content
