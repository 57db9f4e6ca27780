/*
 * Resolves the running App afresh on each call and reaches its members through it, so no pointer
 * is kept here that could outlive the App. The lookups build on one another: User goes through
 * Data, and Data through Running. Actions do nothing while the member they need is absent, which
 * lets callers use them at any time during start-up or reload.
 */
#include "app/wiring/AppLookups.h"

#include <string>
#include <utility>

#include "app/App.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/feature/IFeature.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/UnixTime.h"
#include "services/tracking/KpiManager.h"
#include "services/tracking/TrackingData.h"

namespace app::wiring {

using services::tracking::KpiManager;
using services::tracking::TrackingData;

App* Running() {
    return App::Instance();
}

core::scenes::ScenesManager* Scenes() {
    auto* app = Running();
    return app ? app->Scenes() : nullptr;
}

core::data::DataManager* Data() {
    auto* app = Running();
    return app ? app->Data() : nullptr;
}

core::data::Data::UserData* User() {
    auto* data = Data();
    return data ? &data->User() : nullptr;
}

core::l10n::LocalizationManager* Localization() {
    auto* app = Running();
    return app ? app->Localization() : nullptr;
}

std::vector<core::feature::IFeature*> Features() {
    auto* app = Running();
    return app ? app->Features() : std::vector<core::feature::IFeature*>{};
}

std::chrono::system_clock::time_point ServerNow() {
    auto* data = Data();
    // Device time stands in until a data store exists, so two calls around that moment may differ
    // by the gap between the two clocks.
    return data ? data->ServerTimePoint() : foundation::UnixTime::Now();
}

void ShowError(const std::string& text, std::function<void()> onContinue, const std::string& code) {
    if (auto* app = Running()) {
        // While no App runs the error is not shown and onContinue is dropped without being called.
        app->ShowError(text, std::move(onContinue), code);
    }
}

void Reload(const std::string& reason) {
    if (auto* app = Running()) {
        app->Reload(reason);
    }
}

// The App itself serves as the root component, so this too is null while none runs.
platform::engine::Component* Root() {
    return Running();
}

void ShowPopup(const std::string& address, foundation::SceneParameter parameters) {
    if (auto* scenes = Scenes()) {
        scenes->ShowPopupScene(address, std::move(parameters));
    }
}

void ShowOverlay(const std::string& address, foundation::SceneParameter parameters,
                 bool saveHistory) {
    if (auto* scenes = Scenes()) {
        scenes->ShowOverlayScene(address, std::move(parameters), {}, saveHistory);
    }
}

void Track(std::string_view event, const core::app::TrackingParameters& parameters) {
    auto* app = Running();
    // This check comes before the name is parsed, so without a KPI manager even an unknown event
    // name goes unlogged.
    if (!app || !app->KpiManager()) {
        return;
    }
    // The string must match the name of a KpiEvent value. Any other name tracks nothing and ends
    // in the error log below, so renaming an enum value also means changing the strings passed
    // here.
    if (const auto kpiEvent = platform::engine::ParseEnum<KpiManager::KpiEvent>(event)) {
        TrackingData::FirebaseAnalyticsData analytics;
        for (const auto& [name, value] : parameters) {
            analytics.AddParameter(name, value);
        }
        app->KpiManager()->Track(*kpiEvent, TrackingData(std::move(analytics)));
        return;
    }
    foundation::Log::Error("Unknown kpi event: " + std::string(event), foundation::LogChannel::Kpi);
}

}  // namespace app::wiring
