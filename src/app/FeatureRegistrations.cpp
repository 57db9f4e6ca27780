/*
 * Fills the registry inside a function-local static, so the first call does the work and later
 * calls return the same object.
 */
#include "app/FeatureRegistrations.h"

#include "features/FeatureList.h"
#include "foundation/LogChannels.h"

namespace app {

const core::feature::FeatureRegistry& FeatureRegistrations() {
    static const core::feature::FeatureRegistry registry = [] {
        core::feature::FeatureRegistry filled;
        // Nothing run during the filling may call FeatureRegistrations, whose static is still
        // being initialised.
        features::RegisterFeatures(filled);
        for (const auto& registration : filled.Registrations()) {
            for (const auto channel : registration->LogChannels()) {
                foundation::LogChannel::Register(channel);
            }
        }
        return filled;
    }();
    return registry;
}

}  // namespace app
