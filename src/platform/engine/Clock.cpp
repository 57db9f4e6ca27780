#include "platform/engine/Clock.h"

#include <chrono>

namespace platform::engine {

double SteadyClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform::engine
