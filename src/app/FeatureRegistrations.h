#pragma once
// The registry of every feature folder's registration (features/FeatureList.h), filled once
// per process on first use; filling it also makes the features' log channels known.
//
//   app::FeatureRegistrations().AddComponents(root);

#include "core/feature/FeatureRegistry.h"

namespace app {

const core::feature::FeatureRegistry& FeatureRegistrations();

}  // namespace app
