// The session: the process platform's stores, tracking, refresh rate, server time and user
// readings; the import of a user left by the legacy app.

#include <string>
#include <utility>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "core/app/LegacyUserImporter.h"
#include "core/config/Config.h"
#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
#include "core/data/UserData.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/native/NativeLibraryBridge.h"
#include "services/signin/AppleSignIn.h"
#include "services/signin/FacebookSignIn.h"
#include "services/signin/GoogleSignIn.h"
#include "services/signin/KalvoSignIn.h"

namespace app::wiring {

// Fills a Services value and moves it into the importer's static slot. The path is a callback, so
// installing makes no native call; a bridge is built each time the importer asks. Credentials are
// bound by address and only when a platform exists at this moment; otherwise the field keeps its
// default until this runs again.
void InstallLegacyImport() {
    core::app::LegacyUserImporter::Services legacy;
    legacy.internalDataPath = [] {
        services::native::Plugins::NativeLibrary::Android::NativeBridge bridge;
        return bridge.GetInternalDataPath();
    };
    legacy.track = &Track;
    if (auto* platform = AppPlatform::Current()) {
        legacy.credentials = &platform->Credentials();
    }
    core::app::LegacyUserImporter::SetServices(std::move(legacy));
}

namespace {

// The provider of the service-wrapper manager's current load; none for a kind it did not make.
core::app::ISingleSignOnProvider* SignInProvider(core::app::SignInProviderKind kind) {
    // The manager is read on each call rather than cached, so the answer follows its current load.
    // The pointers returned are borrowed: the holder behind get() keeps ownership, and callers
    // must not delete them.
    const auto& frameworks = services::frameworks::FrameworkManager::Instance();
    switch (kind) {
        case core::app::SignInProviderKind::Facebook:
            return frameworks.Facebook().get();
        case core::app::SignInProviderKind::Google:
            return frameworks.Google().get();
        case core::app::SignInProviderKind::Apple:
            return frameworks.Apple().get();
        case core::app::SignInProviderKind::Kalvo:
            return frameworks.Kalvo().get();
        // Other ends at the nullptr below. Leaving out a default label lets the compiler warn when
        // a new kind is added without a case.
        case core::app::SignInProviderKind::Other:
            break;
    }
    return nullptr;
}

}  // namespace

}  // namespace app::wiring

namespace app {

// The platform's stores go in as plain addresses, so the platform must exist before this call and
// outlive the session that uses them. The other entries are functions that look up the running app
// when they are called.
core::app::SessionServices SessionServices() {
    core::app::SessionServices session;
    auto& platform = *AppPlatform::Current();
    session.settings = &platform.Settings();
    session.credentials = &platform.Credentials();
    session.track = &wiring::Track;
    session.root = &wiring::Root;
    // The rate is asked of the running app on each call; without one it reads as 60.0, so the
    // caller still gets a non-zero value.
    session.sessionRefreshRate = [] {
        auto* app = wiring::Running();
        return app ? app->SessionRefreshRate() : 60.0;
    };
    session.serverTime = &wiring::ServerNow;
    // Both a missing user object and one that is not set yet read as false, so callers need no
    // null check of their own.
    session.hasUserData = [] {
        auto* user = wiring::User();
        return user && user->IsSet();
    };
    session.userId = [] {
        auto* app = wiring::Running();
        return app ? app->UserId() : std::string();
    };
    session.heartbeatFacts = [] {
        auto* app = wiring::Running();
        return core::network::HeartbeatFacts{app->Config()->AppVersion(),
                                             app->Data()->RemoteConfig().ConfigRevision()};
    };
    session.showError = &wiring::ShowError;
    session.reload = &wiring::Reload;
    session.provider = &wiring::SignInProvider;
    return session;
}

}  // namespace app
