// The rudevav wheel: the feature, its scenes, its log channel and the session reload after a
// collect.

#include <utility>

#include "core/app/Session.h"
#include "core/feature/FeatureRegistry.h"
#include "features/lobby/rudevavwheel/RudevavWheelContent.h"
#include "features/lobby/rudevavwheel/RudevavWheelFeature.h"
#include "features/lobby/rudevavwheel/RudevavWheelLine.h"
#include "features/lobby/rudevavwheel/RudevavWheelLogChannel.h"

namespace {

using features::lobby::RudevavWheel::Feature;

// Sets only the session reload; the other hooks stay empty and use their defaults. The session is
// looked up at each call, so a reload without a current session does nothing.
void InstallHooks() {
    Feature::Services services;
    services.reloadSession = [](bool force) {
        if (auto* session = core::app::Session::Current()) {
            session->Reload(force);
        }
    };
    Feature::SetServices(std::move(services));
}

}  // namespace

CASINO_FEATURE_REGISTRATION(lobby, rudevavwheel) {
    namespace RudevavWheel = features::lobby::RudevavWheel;
    registration.AddComponent<Feature>("RudevavWheel", "rudevav-wheel", 280);
    registration.AddContent(&RudevavWheel::RegisterRudevavWheelContent);
    registration.AddLogChannel(RudevavWheel::LogChannelName);
    // The second function reports required hooks that are still empty. Once InstallHooks has run,
    // the list is empty.
    registration.AddHooks(&InstallHooks, [] { return Feature::GetServices().Unset(); });
    registration.AddPlayerLine<RudevavWheel::RudevavWheelLine>();
}
