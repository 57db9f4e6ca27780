#include "features/competitions/highroller/HighrollerFeature.h"

namespace features::competitions::Highroller {

bool Feature::IsPlayerHighroller() const {
    // The status comes with the competition service, which does not run yet.
    return false;
}

platform::engine::Task<void> Feature::InitializeAsync() {
    return platform::engine::Task<void>::Completed();
}

}  // namespace features::competitions::Highroller
