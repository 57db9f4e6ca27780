/*
 * Polls the unscaled clock after each yield; the do loop yields once even for zero or negative
 * seconds.
 */
#include "foundation/assets/internal/AssetAwaiters.h"

#include "platform/engine/Time.h"

namespace foundation::internal {

platform::engine::Task<void> RealtimeDelay(double seconds) {
    using platform::engine::Time;
    const double due = Time::UnscaledNow() + seconds;
    do {
        co_await platform::engine::Delay(0);
    } while (Time::UnscaledNow() < due);
}

}  // namespace foundation::internal
