#pragma once
// The registrations of every feature folder, in folder order. The build generates the
// definition from the folders' registration sources (src/features/FeatureList.cpp.in), so a
// new feature is listed without editing a shared file.

namespace core::feature {
class FeatureRegistry;
}

namespace features {

void RegisterFeatures(core::feature::FeatureRegistry& registry);

}  // namespace features
