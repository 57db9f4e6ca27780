/*
 * Collects the registrations of the feature folders and plays them back when the app starts. Add
 * fills the list, and the other methods walk it without changing it. Components are handled by
 * start order; hooks, content and player lines keep the order in which folders were added.
 */
#include "core/feature/FeatureRegistry.h"

#include <algorithm>

namespace core::feature {

// Each registration is allocated separately, so the returned reference stays valid when the vector
// grows.
FeatureRegistration& FeatureRegistry::Add(std::string folder) {
    _registrations.push_back(std::make_unique<FeatureRegistration>(std::move(folder)));
    return *_registrations.back();
}

// The pointers lead into the registrations' own vectors, so adding another component afterwards
// can invalidate them.
std::vector<const FeatureRegistration::Component*> FeatureRegistry::ComponentsInStartOrder() const {
    std::vector<const FeatureRegistration::Component*> components;
    for (const auto& registration : _registrations) {
        for (const auto& component : registration->Components()) {
            components.push_back(&component);
        }
    }
    // Stability keeps ties in folder order: A 320, B 100 and C 100 become B, C, A.
    std::stable_sort(components.begin(), components.end(),
                     [](const auto* a, const auto* b) { return a->startOrder < b->startOrder; });
    return components;
}

void FeatureRegistry::InstallHooks() const {
    for (const auto& registration : _registrations) {
        for (const auto& hooks : registration->HookSets()) {
            if (hooks.install) {
                hooks.install();
            }
        }
    }
}

void FeatureRegistry::RegisterContent(const ContentContext& context) const {
    for (const auto& registration : _registrations) {
        for (const auto& content : registration->Contents()) {
            content(context);
        }
    }
}

void FeatureRegistry::AddComponents(platform::engine::Object& root) const {
    for (const auto* component : ComponentsInStartOrder()) {
        component->add(root);
    }
}

std::vector<std::function<void()>> FeatureRegistry::MakePlayerLines(
    const PlayerWrite& write) const {
    std::vector<std::function<void()>> lines;
    for (const auto& registration : _registrations) {
        for (const auto& line : registration->PlayerLines()) {
            // Each call makes a new follower with its own copy of the writer, so call this once
            // per view.
            lines.push_back(line(write));
        }
    }
    return lines;
}

// Reports the state at the moment of the call, so run it after InstallHooks. Hook sets without a
// check are skipped.
std::vector<std::string> FeatureRegistry::UnsetHooks() const {
    std::vector<std::string> unset;
    for (const auto& registration : _registrations) {
        for (const auto& hooks : registration->HookSets()) {
            if (hooks.unset) {
                auto names = hooks.unset();
                unset.insert(unset.end(), names.begin(), names.end());
            }
        }
    }
    return unset;
}

}  // namespace core::feature
