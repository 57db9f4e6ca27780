/*
 * Tests the running platform's bit against a mask and switches the object off on a match, or on a
 * mismatch when inverted.
 */
#include "ui/layout/PlatformDeactivator.h"

#include "core/config/Device.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"

namespace ui {

void PlatformDeactivator::Check() {
    int bit = 0;
    try {
        bit = static_cast<int>(core::app::Device::CurrentPlatform());
    } catch (const core::app::PlatformNotSupportedError& e) {
        foundation::Log::Error(e.what());
        return;
    }
    const bool inMask = (mask & bit) != 0;
    // Mask 6 with bit 4 matches, so the object hides unless invert is set.
    if (inMask != invert) {
        GetObject().SetActive(false);
    }
}

}  // namespace ui
