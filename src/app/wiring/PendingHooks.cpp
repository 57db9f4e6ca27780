/*
 * Keeps two process-wide sets of hook names, one for hooks installed as placeholders and one for
 * placeholders that have already logged, and collects the names of hooks that are still empty. The
 * placeholders made by InstallPending in the header add to the first set when installed and to the
 * second when first called. The list of empty hooks is gathered anew on each call from the
 * installed structs, so it is only meaningful after the wiring has run.
 */
#include "app/wiring/PendingHooks.h"

#include <algorithm>
#include <set>

#include "app/App.h"
#include "app/FeatureRegistrations.h"
#include "core/feature/TeaserActionsManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/requests/purchase/PurchaseCloseRequests.h"
#include "core/payment/PaymentManager.h"
#include "core/payment/PaymentTracking.h"
#include "core/scenes/DevBarScene.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "services/frameworks/FrameworkManager.h"
#include "ui/ButtonServices.h"

namespace app::wiring {

namespace {

// A set, so installing the same hook twice leaves one name, and the names come out sorted without
// further work.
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
    // insert() reports true only for a new name, so three calls of one hook give one warning. Only
    // the name counts: the same hook on another channel stays silent.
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
    add(ui::ButtonServices::Get().Unset());
    add(core::scenes::DevBarScene::Services().Unset());
    add(FeatureRegistrations().UnsetHooks());
    add(core::payment::PaymentTracking::Unset());
    add(core::network::PurchaseCloseRequest::Unset());
    // The payment manager belongs to an app, so its empty members are listed only while one runs
    // with payment; otherwise they are left out without notice.
    if (auto* app = App::Instance(); app && app->Payment()) {
        add(app->Payment()->UnsetServices());
    }
    // The names arrive grouped by struct, so they are sorted as a whole here. Duplicates are kept.
    std::sort(unset.begin(), unset.end());
    return unset;
}

}  // namespace app::wiring
