#pragma once
// FrameworkManager: the one holder of the outside-service wrappers and sign-in providers. It
// makes them in a fixed order at three moments of the start-up, decides per Android store
// which of them may work, and lets every other part reach them as its properties.
//
//   FrameworkManager::SetServices(services);            // the device side, once at boot
//   auto& frameworks = FrameworkManager::Instance();
//   frameworks.InitBugsnag();                            // boot object, before "App" loads
//   frameworks.PreStartUpInit();                         // root object wakes
//   frameworks.PostStartUpInit();                        // start-up, before the features
//   if (auto* firebase = frameworks.Firebase()) firebase->StartTrace("app_startup");
//
// The steps.
//   InitBugsnag     Bugsnag = a new crash-report wrapper.
//   PreStartUpInit  AndroidTargetStore (the store name is read now); Kalvo; Google, only when
//                   the build has a Google web client id (else Google keeps its value), with
//                   "allowed" = IsGoogleSignInAllowedOnPlatform; Facebook, allowed; Apple;
//                   Bugsnag when still empty; Firebase, enabled = AreFirebaseServicesAllowed..;
//                   AppsFlyer; then PreStartUpInitFinished.
//   PostStartUpInit TelmoraAds, enabled = AreVideoAdsAllowedOnPlatform; FreshChat; Braze; then
//                   PostStartUpInitFinished.
// Each load of the root scene runs the last two again, so every wrapper but the crash
// reporter is replaced by a fresh one whose SDK initialises anew; between the two steps the
// late properties still hold the previous load's wrappers (none on the first load).
//
// The store switches IsGoogleSignInAllowedOnPlatform, AreFirebaseServicesAllowedOnPlatform
// and AreVideoAdsAllowedOnPlatform are true exactly when the target store's name is
// "playstore" (false before PreStartUpInit). Facebook sign-in is allowed on every store.
//
// Wrappers of other parts. The sign-in providers and the ad, chat and CRM wrappers are made
// by factories that their own code installs (SetFactories); an empty factory leaves the
// property empty.
//
// Failures. The manager catches nothing: each wrapper catches and logs its own SDK's
// failures. An error of the Android target-store class reaches the caller of PreStartUpInit.
//
// Rules: main thread only. The manager lives as long as the process (Shutdown ends it, for
// the process end and for tests). Pointers returned by the properties are valid until the
// step that replaces them runs again; do not keep them across a reload.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "services/frameworks/RuntimeFrameworkSettings.h"

namespace platform::device {
class IAnalyticsService;
class IAttributionService;
class ICrashReporter;
}  // namespace platform::device
namespace platform::engine {
class Dispatcher;
}

namespace services::signin {
class KalvoSignIn;
class GoogleSignIn;
class FacebookSignIn;
class AppleSignIn;
}  // namespace services::signin

namespace services::frameworks {

class AndroidTargetStore;
class AppsFlyer;
class Braze;
class Bugsnag;
class Firebase;
class FreshChat;
class TelmoraAds;

// The device side the wrappers reach; each must outlive the manager's wrappers. A missing
// service makes its wrapper fail its initialisation (logged), never the start-up.
struct FrameworkServices {
    // Where answers of outside SDKs are handed to the main thread; the current loop's.
    platform::engine::Dispatcher* mainThread = nullptr;
    platform::device::ICrashReporter* crashReporter = nullptr;
    platform::device::IAnalyticsService* analytics = nullptr;
    platform::device::IAttributionService* attribution = nullptr;
    // The per-build record the root object holds; read from the build settings in force.
    std::function<RuntimeFrameworkSettings()> frameworkSettings;
    // The crash reporter's configuration; read from the build settings in force.
    std::function<CrashReporterSettings()> crashReporterSettings;
};

// Makers of the wrappers that other parts of subsystem 17 define.
struct FrameworkFactories {
    std::function<std::shared_ptr<signin::KalvoSignIn>()> kalvo;
    std::function<std::shared_ptr<signin::GoogleSignIn>(const std::string& webClientId,
                                                        bool allowed)>
        google;
    std::function<std::shared_ptr<signin::FacebookSignIn>(bool allowed)> facebook;
    std::function<std::shared_ptr<signin::AppleSignIn>()> apple;
    std::function<std::shared_ptr<TelmoraAds>(bool enabled)> telmoraAds;
    std::function<std::shared_ptr<FreshChat>()> freshChat;
    std::function<std::shared_ptr<Braze>()> braze;

    // "FrameworkFactories.<member>" of every empty member.
    std::vector<std::string> Unset() const;
};

class FrameworkManager {
public:
    // The manager, made on first use.
    static FrameworkManager& Instance();
    // Ends the manager and its wrappers; the next Instance makes a new one.
    static void Shutdown();

    static void SetServices(FrameworkServices services);
    static const FrameworkServices& Services();
    static void SetFactories(FrameworkFactories factories);
    static const FrameworkFactories& Factories();

    ~FrameworkManager();
    FrameworkManager(const FrameworkManager&) = delete;
    FrameworkManager& operator=(const FrameworkManager&) = delete;

    // --- The steps
    void InitBugsnag();
    void PreStartUpInit();
    void PostStartUpInit();

    platform::engine::Event<> PreStartUpInitFinished;
    platform::engine::Event<> PostStartUpInitFinished;

    // The per-build record in force (FrameworkServices::frameworkSettings, else the build
    // settings').
    static RuntimeFrameworkSettings FrameworkSettings();

    // --- Store switches
    bool IsGoogleSignInAllowedOnPlatform() const { return IsPlayStore(); }
    bool AreFirebaseServicesAllowedOnPlatform() const { return IsPlayStore(); }
    bool AreVideoAdsAllowedOnPlatform() const { return IsPlayStore(); }

    // --- The wrappers (nullptr while not made)
    frameworks::AndroidTargetStore* AndroidTargetStore() const { return _androidTargetStore.get(); }
    // The target store's name; empty before PreStartUpInit.
    std::string StoreName() const;
    const std::shared_ptr<signin::KalvoSignIn>& Kalvo() const { return _kalvo; }
    const std::shared_ptr<signin::GoogleSignIn>& Google() const { return _google; }
    const std::shared_ptr<signin::FacebookSignIn>& Facebook() const { return _facebook; }
    const std::shared_ptr<signin::AppleSignIn>& Apple() const { return _apple; }
    frameworks::Bugsnag* Bugsnag() const { return _bugsnag.get(); }
    frameworks::Firebase* Firebase() const { return _firebase.get(); }
    frameworks::AppsFlyer* AppsFlyer() const { return _appsFlyer.get(); }
    const std::shared_ptr<frameworks::TelmoraAds>& TelmoraAds() const { return _telmoraAds; }
    const std::shared_ptr<frameworks::FreshChat>& FreshChat() const { return _freshChat; }
    const std::shared_ptr<frameworks::Braze>& Braze() const { return _braze; }

private:
    FrameworkManager();
    bool IsPlayStore() const;

    std::unique_ptr<frameworks::AndroidTargetStore> _androidTargetStore;
    std::shared_ptr<signin::KalvoSignIn> _kalvo;
    std::shared_ptr<signin::GoogleSignIn> _google;
    std::shared_ptr<signin::FacebookSignIn> _facebook;
    std::shared_ptr<signin::AppleSignIn> _apple;
    std::unique_ptr<frameworks::Bugsnag> _bugsnag;
    std::unique_ptr<frameworks::Firebase> _firebase;
    std::unique_ptr<frameworks::AppsFlyer> _appsFlyer;
    std::shared_ptr<frameworks::TelmoraAds> _telmoraAds;
    std::shared_ptr<frameworks::FreshChat> _freshChat;
    std::shared_ptr<frameworks::Braze> _braze;
};

}  // namespace services::frameworks
