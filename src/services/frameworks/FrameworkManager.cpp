/*
 * Builds the service wrappers in steps and keeps them in one manager made on first use. The
 * manager, the services and the factories sit in three separate function-local statics, so
 * services and factories can be set before a manager exists and stay in place after Shutdown.
 * PreStartUpInit has to run before PostStartUpInit, because it creates the target store that the
 * store switches read. Some wrappers are constructed directly, the others come from the installed
 * factories.
 */
#include "services/frameworks/FrameworkManager.h"

#include <utility>

#include "core/config/BuildSettings.h"
#include "platform/engine/UnsetHooks.h"
#include "services/frameworks/AndroidTargetStore.h"
#include "services/frameworks/AppsFlyer.h"
#include "services/frameworks/Bugsnag.h"
#include "services/frameworks/Firebase.h"

namespace services::frameworks {

namespace {

std::unique_ptr<FrameworkManager>& Holder() {
    static std::unique_ptr<FrameworkManager> manager;
    return manager;
}

FrameworkServices& InstalledServices() {
    static FrameworkServices services;
    return services;
}

FrameworkFactories& InstalledFactories() {
    static FrameworkFactories factories;
    return factories;
}

// Calling an empty std::function would throw std::bad_function_call; the test turns that case into
// a null pointer, so a factory that was not installed does not stop the step.
template <class T, class Factory, class... Args>
std::shared_ptr<T> Make(const Factory& factory, Args&&... args) {
    return factory ? factory(std::forward<Args>(args)...) : nullptr;
}

}  // namespace

FrameworkManager& FrameworkManager::Instance() {
    auto& manager = Holder();
    if (!manager) {
        manager.reset(new FrameworkManager());
    }
    return *manager;
}

void FrameworkManager::Shutdown() {
    // Moved out first, so that wrappers that look the manager up while they go find none.
    auto manager = std::move(Holder());
    manager.reset();
}

// The steps read the services when they run, so a new set takes effect with the next step and does
// not rebuild wrappers already made.
void FrameworkManager::SetServices(FrameworkServices services) {
    InstalledServices() = std::move(services);
}

const FrameworkServices& FrameworkManager::Services() {
    return InstalledServices();
}

void FrameworkManager::SetFactories(FrameworkFactories factories) {
    InstalledFactories() = std::move(factories);
}

const FrameworkFactories& FrameworkManager::Factories() {
    return InstalledFactories();
}

// A member added to FrameworkFactories needs its own Check here, or it goes unreported while
// empty.
std::vector<std::string> FrameworkFactories::Unset() const {
    return platform::engine::UnsetHooks("FrameworkFactories")
        .Check("kalvo", kalvo)
        .Check("google", google)
        .Check("facebook", facebook)
        .Check("apple", apple)
        .Check("telmoraAds", telmoraAds)
        .Check("freshChat", freshChat)
        .Check("braze", braze)
        .Names();
}

FrameworkManager::FrameworkManager() = default;
// Defined here because the unique_ptr members need complete wrapper types to delete them, and the
// header only declares those types.
FrameworkManager::~FrameworkManager() = default;

RuntimeFrameworkSettings FrameworkManager::FrameworkSettings() {
    const auto& source = Services().frameworkSettings;
    return source ? source()
                  : RuntimeFrameworkSettings::FromBuildSettings(
                        core::Configuration::BuildSettings::Current());
}

bool FrameworkManager::IsPlayStore() const {
    return _androidTargetStore &&
           _androidTargetStore->StoreName() == frameworks::AndroidTargetStore::PlayStore;
}

std::string FrameworkManager::StoreName() const {
    return _androidTargetStore ? _androidTargetStore->StoreName() : std::string();
}

void FrameworkManager::InitBugsnag() {
    const auto& services = Services();
    const CrashReporterSettings settings = services.crashReporterSettings
                                               ? services.crashReporterSettings()
                                               : CrashReporterSettings::FromBuildSettings(
                                                     core::Configuration::BuildSettings::Current());
    // The callback looks Firebase up at each call: Bugsnag can be made before Firebase exists, and
    // PreStartUpInit replaces Firebase while Bugsnag stays, so a stored pointer would dangle. It
    // tests Holder() rather than calling Instance(), which would make a new manager during
    // Shutdown.
    _bugsnag = std::make_unique<frameworks::Bugsnag>(
        services.crashReporter, frameworks::Bugsnag::IsCrashReportEdition(), settings,
        [] { return Holder() ? Holder()->Firebase() : nullptr; });
}

void FrameworkManager::PreStartUpInit() {
    const auto& factories = InstalledFactories();
    const RuntimeFrameworkSettings settings = FrameworkSettings();

    // Comes first because the Google and Firebase switches below compare this store's name;
    // without it both would be false.
    _androidTargetStore = std::make_unique<frameworks::AndroidTargetStore>();
    _kalvo = Make<signin::KalvoSignIn>(factories.kalvo);
    if (!settings.googleSignInWebClientId.empty()) {
        _google = Make<signin::GoogleSignIn>(factories.google, settings.googleSignInWebClientId,
                                             IsGoogleSignInAllowedOnPlatform());
    }
    _facebook = Make<signin::FacebookSignIn>(factories.facebook, true);
    _apple = Make<signin::AppleSignIn>(factories.apple);
    if (!_bugsnag) {
        InitBugsnag();
    }
    // On a repeated run the new wrapper is fully built before the assignment destroys the old one,
    // so both exist for a moment.
    _firebase = std::make_unique<frameworks::Firebase>(AreFirebaseServicesAllowedOnPlatform(),
                                                       Services().analytics, Services().mainThread);
    _appsFlyer = std::make_unique<frameworks::AppsFlyer>(Services().attribution,
                                                         settings.appsFlyerAppDevKey);
    PreStartUpInitFinished.Raise();
}

void FrameworkManager::PostStartUpInit() {
    const auto& factories = InstalledFactories();
    // Unlike Google above, these three are assigned unconditionally: an empty factory clears the
    // wrapper of an earlier run.
    _telmoraAds =
        Make<frameworks::TelmoraAds>(factories.telmoraAds, AreVideoAdsAllowedOnPlatform());
    _freshChat = Make<frameworks::FreshChat>(factories.freshChat);
    _braze = Make<frameworks::Braze>(factories.braze);
    PostStartUpInitFinished.Raise();
}

}  // namespace services::frameworks
