// Feeds arbitrary text to the deep-link grammar. Besides crashes it checks what the manager
// promises: masking never changes which links are valid nor their keys, and in a masked
// valid link every direct-login value (top level or nested) reads "******". A valid link then
// goes through the app command table with every command's reach stubbed: a command of the
// table runs its own entry, any other name the default one, and nothing throws.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzFixture.h"
#include "core/app/DeepLinkManager.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "screens/deeplinks/AppCmdActions.h"

using core::app::DeepLinkManager;
namespace AppCmdActions = screens::deeplinks::AppCmdActions;

namespace {

bool IsDirectLoginKey(std::string_view key) {
    return key.size() == 2 && (key[0] == 'd' || key[0] == 'D') && (key[1] == 'l' || key[1] == 'L');
}

AppCmdActions::Services StubbedReach() {
    AppCmdActions::Services services;
    services.games = [] { return nullptr; };
    services.showOverlayScene = [](const std::string&) {};
    services.triggerOffer = [](const std::string&, bool, const std::string&, const std::string&) {};
    services.goToLobby = [] {};
    services.scrollLobbyTo = [](const std::string&) {};
    services.showRewardVideoInfo = [] {};
    services.showSupportChat = [] {};
    services.showShop = [](const std::string&) {};
    services.openFeatureMainScene = [](const std::string&, const std::string&) { return false; };
    return services;
}

void RunThroughTheTable(const std::string& link, const DeepLinkManager::Parameters& parameters) {
    auto& fixture = fuzzsupport::FuzzFixture::Process();
    auto& loop = fixture.Loop();
    auto& object = fixture.Scene().CreateObject("AppCmdActions");
    auto& feature = object.AddComponent<AppCmdActions::Feature>();
    feature.featureName = "appcmd";
    feature.InitializeOnStartUpAsync().Forget();
    loop.RunFrames(1);
    const auto names = feature.CommandNames();
    const auto* fallback = &feature.GetAction(std::string(AppCmdActions::Feature::DefaultCommand));
    for (const auto& [key, value] : parameters) {
        if (key != AppCmdActions::Feature::CommandKey) {
            continue;
        }
        const bool listed = std::find(names.begin(), names.end(), value) != names.end();
        const bool isDefault = &feature.GetAction(value) == fallback;
        if (listed == isDefault && value != AppCmdActions::Feature::DefaultCommand) {
            std::abort();  // a listed command bound to the default, or an unknown one that is not
        }
    }
    DeepLinkManager::Activate();
    DeepLinkManager::OnDeepLinkActivated(link);
    // The actions' delays (the favourites' scroll) pass in one step, not in 120 frames.
    loop.RunFrames(2);
    fixture.Clock().Advance(2);
    loop.RunFrames(2);
    DeepLinkManager::ResetForTesting();
    fixture.Clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        fuzzsupport::FuzzFixture::Process();
        AppCmdActions::Feature::SetServices(StubbedReach());
        return true;
    }();
    (void)quiet;
    const std::string link(reinterpret_cast<const char*>(data), size);
    const auto parameters = DeepLinkManager::ParseParameters(link);
    const std::string masked = DeepLinkManager::MaskedLink(link);
    if (!parameters) {
        return 0;
    }
    const auto again = DeepLinkManager::ParseParameters(masked);
    if (!again || again->size() != parameters->size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < parameters->size(); ++i) {
        const auto& [key, value] = (*again)[i];
        if (key != (*parameters)[i].first) {
            std::abort();
        }
        if (IsDirectLoginKey(key) ? value != "******" : value != (*parameters)[i].second) {
            std::abort();
        }
    }
    RunThroughTheTable(link, *parameters);
    return 0;
}
