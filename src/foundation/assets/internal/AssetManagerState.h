#pragma once
// The asset manager's process-wide values, shared by its two sources.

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
    // Bundle names in the order their downloads began; each name once.
    std::vector<std::string> currentlyDownloadingBundleNames;
};

AssetManagerState& AssetManagerStateOf();

}  // namespace foundation::internal
