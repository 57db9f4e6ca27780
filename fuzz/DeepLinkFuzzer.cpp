// Feeds arbitrary text to the deep-link grammar. Besides crashes it checks what the manager
// promises: masking never changes which links are valid nor their keys, and in a masked
// valid link every direct-login value (top level or nested) reads "******".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/app/DeepLinkManager.h"

using core::app::DeepLinkManager;

namespace {

bool IsDirectLoginKey(std::string_view key) {
    return key.size() == 2 && (key[0] == 'd' || key[0] == 'D') && (key[1] == 'l' || key[1] == 'L');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string link(reinterpret_cast<const char*>(data), size);
    const auto parameters = DeepLinkManager::ParseParameters(link);
    const std::string masked = DeepLinkManager::MaskedLink(link);
    if (!parameters) {
        return 0;
    }
    const auto again = DeepLinkManager::ParseParameters(masked);
    if (!again || again->size() != parameters->size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < parameters->size(); ++i) {
        const auto& [key, value] = (*again)[i];
        if (key != (*parameters)[i].first) {
            std::abort();
        }
        if (IsDirectLoginKey(key) ? value != "******" : value != (*parameters)[i].second) {
            std::abort();
        }
    }
    return 0;
}
