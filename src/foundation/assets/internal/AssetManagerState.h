#pragma once
// The asset manager's process-wide values, shared by its two sources.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentHandle.h"

namespace platform::content {
class ContentSystem;
}
namespace platform::device {
class CultureInfo;
}

namespace foundation::internal {

struct AssetManagerState {
    platform::content::ContentSystem* content = nullptr;
    std::shared_ptr<const platform::device::CultureInfo> locale;
    std::vector<platform::content::ContentHandle> activeDownloadHandles;
    // The bytes each download in flight had to fetch when it began (by handle id): its handle
    // counts them only from its first turn on.
    std::map<std::uint64_t, std::uint64_t> downloadSizes;
    // Bundle names in the order their downloads began; each name once.
    std::vector<std::string> currentlyDownloadingBundleNames;
};

AssetManagerState& AssetManagerStateOf();

}  // namespace foundation::internal
