#pragma once
// The registrations of every feature folder, then of every screens folder that registers
// itself the same way, in folder order. The build generates the definition from the folders'
// registration sources (src/features/FeatureList.cpp.in) into the screens layer, so a new
// feature is listed without editing a shared file.

namespace core::feature {
class FeatureRegistry;
}

namespace features {

void RegisterFeatures(core::feature::FeatureRegistry& registry);

}  // namespace features
