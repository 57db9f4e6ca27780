#include "app/wiring/PendingHooks.h"

#include <algorithm>
#include <set>

#include "core/feature/TeaserActionsManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/DevBarScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/dropslot/DropSlotEvent.h"
#include "features/lobby/extrabets/ExtraBetsEvent.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/lobby/jokerrudevav/JokerRudevavFeature.h"
#include "features/lobby/jumborudevav/JumboRudevavFeature.h"
#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"
#include "features/lobby/rudevavwheel/RudevavWheelFeature.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "foundation/Log.h"
#include "services/frameworks/FrameworkManager.h"
#include "ui/ButtonServices.h"

namespace app::wiring {

namespace {

std::set<std::string>& Pending() {
    static std::set<std::string> names;
    return names;
}

std::set<std::string>& Logged() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

namespace internal {

void RegisterPending(const std::string& hook) {
    Pending().insert(hook);
}

void LogPendingOnce(const std::string& hook, std::string_view channel) {
    if (Logged().insert(hook).second) {
        foundation::Log::Warning(hook + " is not available yet", channel);
    }
}

}  // namespace internal

std::vector<std::string> PendingHooks() {
    return {Pending().begin(), Pending().end()};
}

std::vector<std::string> UnsetHooks() {
    std::vector<std::string> unset;
    auto add = [&unset](std::vector<std::string> names) {
        unset.insert(unset.end(), names.begin(), names.end());
    };
    add(core::feature::TeaserActionsManager::Services().Unset());
    add(core::scenes::ScenesManager::Services().Unset());
    add(core::l10n::CoreExtensionMethods::Services().Unset());
    add(services::frameworks::FrameworkManager::Factories().Unset());
    add(features::lobby::GoldenSlot::Feature::GetServices().Unset());
    add(features::lobby::JokerRudevav::Feature::GetServices().Unset());
    add(features::lobby::JumboRudevav::Feature::GetServices().Unset());
    add(features::lobby::MegaFlashWin::Event::GetServices().Unset());
    add(features::lobby::RudevavWheel::Feature::GetServices().Unset());
    add(features::lobby::ExtraBets::Event::GetServices().Unset());
    add(features::lobby::DropSlot::Event::GetServices().Unset());
    add(features::lobby::SpinBot::Feature::GetServices().Unset());
    add(ui::ButtonServices::Get().Unset());
    add(core::scenes::DevBarScene::Services().Unset());
    std::sort(unset.begin(), unset.end());
    return unset;
}

}  // namespace app::wiring
