// The outside-service wrappers: the ad mediation and consent of the process platform, the
// wrappers' factories, and what the wrappers read of the running app.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "core/config/Device.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/LocalizationManager.h"
#include "core/payment/PaymentManager.h"
#include "foundation/LogChannels.h"
#include "platform/device/services/ads/AdMediationStandIn.h"
#include "platform/device/services/ads/ConsentStandIn.h"
#include "platform/device/services/messaging/CrmStandIn.h"
#include "platform/device/services/messaging/SupportChatStandIn.h"
#include "platform/device/services/signin/AppleSignInStandIn.h"
#include "platform/device/services/signin/FacebookStandIn.h"
#include "platform/device/services/signin/GoogleSignInStandIn.h"
#include "services/ads/VideoAdManager.h"
#include "services/frameworks/AppReadings.h"
#include "services/frameworks/Braze.h"
#include "services/frameworks/Consent.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/frameworks/FreshChat.h"
#include "services/frameworks/TelmoraAds.h"
#include "services/signin/AppleSignIn.h"
#include "services/signin/FacebookSignIn.h"
#include "services/signin/GoogleSignIn.h"
#include "services/signin/KalvoSignIn.h"
#include "services/signin/kalvo/Kalvo.h"
#include "ui/ButtonServices.h"

namespace app::wiring {

namespace {

// The platform owns the mediation and this only lends it. Null when no platform is current, which
// the ad wrapper below is then given as it is.
platform::device::IAdMediation* AdMediation() {
    auto* platform = AppPlatform::Current();
    return platform ? &platform->AdMediation() : nullptr;
}

platform::device::IConsentService* ConsentService() {
    auto* platform = AppPlatform::Current();
    return platform ? &platform->Consent() : nullptr;
}

// Builds a copy of the user's values at the time of the call; later changes show only in a new
// reading. With no user the result is a default AppUser, not an error.
services::frameworks::AppUser ReadUser() {
    services::frameworks::AppUser user;
    if (auto* data = User()) {
        user.id = data->Id();
        user.level = data->Level();
        user.chips = data->WalletChips();
        user.jokers = data->WalletJoker();
    }
    return user;
}

// None without a data store, so a caller cannot take a made-up time for the server's.
std::optional<foundation::DateTime> ReadServerTime() {
    auto* data = Data();
    if (!data) {
        return std::nullopt;
    }
    return data->ServerTime();
}

}  // namespace

void InstallAds() {
    services::ads::VideoAdServices ads;
    // Adapts the one-argument hook to ShowError, whose other two arguments are left empty.
    ads.showError = [](const std::string& text) { ShowError(text, {}, std::string()); };
    ads.trackVideoRewarded = [] { Track("VideoRewarded", {}); };
    services::ads::VideoAdManager::SetServices(std::move(ads));

    services::frameworks::ConsentServices consent;
    // The lookup is stored, not the service, so the consent code finds the platform that is
    // current when it asks.
    consent.consentService = &ConsentService;
    services::frameworks::Consent::SetServices(std::move(consent));
}

// The sign-in providers and the ad, chat and CRM wrappers over the platform's services (the
// stand-ins here).
void InstallFrameworks() {
    using namespace services::signin;
    // Nothing is created here. Each factory reads the platform, the user and the framework
    // settings when it is called, so those must be in place by the time the wrappers are made, not
    // when this runs.
    services::frameworks::FrameworkFactories factories;
    factories.kalvo = [] {
        // The platform is set on the Kalvo class and not passed to the constructor, so it has to
        // come before the sign-in object is made. With no current platform the call is skipped and
        // an earlier setting stays, whereas the other factories pass null.
        if (auto* platform = AppPlatform::Current()) {
            kalvo::Kalvo::SetPlatform({&platform->Http(), &platform->Credentials()});
        }
        return std::make_shared<KalvoSignIn>();
    };
    // The client id and the allowed flag come from whoever calls the factory. Only the platform
    // service is looked up here, and it may be null.
    factories.google = [](const std::string& webClientId, bool allowed) {
        auto* platform = AppPlatform::Current();
        return std::make_shared<GoogleSignIn>(webClientId, allowed,
                                              platform ? &platform->GoogleSignIn() : nullptr);
    };
    factories.facebook = [](bool allowed) {
        auto* platform = AppPlatform::Current();
        return std::make_shared<FacebookSignIn>(allowed,
                                                platform ? &platform->Facebook() : nullptr);
    };
    factories.apple = [] {
        auto* platform = AppPlatform::Current();
        return std::make_shared<AppleSignIn>(platform ? &platform->AppleSignIn() : nullptr);
    };
    // The enabled flag is handed to the wrapper, so the object is created even when ads are
    // disabled.
    factories.telmoraAds = [](bool enabled) {
        return std::make_shared<services::frameworks::TelmoraAds>(
            enabled, AdMediation(), services::frameworks::FrameworkManager::FrameworkSettings());
    };
    // Gathers what the chat needs into a context first. The platform, the user and the running
    // localisation may each be missing, and the wrapper is still created.
    factories.freshChat = [] {
        auto* platform = AppPlatform::Current();
        services::frameworks::FreshChatContext context;
        context.user = User();
        // The locale is read once, when the wrapper is made, and the context is not told of a
        // later language change. With no localisation running it keeps its default.
        if (auto* localization = core::l10n::LocalizationManager::Running()) {
            context.localeLong = localization->LocaleLong();
        }
        context.appBundleId = core::app::Device::ApplicationIdentifier();
        return std::make_shared<services::frameworks::FreshChat>(
            platform ? &platform->SupportChat() : nullptr,
            services::frameworks::FrameworkManager::FrameworkSettings(), std::move(context));
    };
    factories.braze = [] {
        auto* platform = AppPlatform::Current();
        // Both the CRM service and the user may be null here; the wrapper is made in either case.
        return std::make_shared<services::frameworks::Braze>(
            platform ? &platform->Crm() : nullptr, User(),
            services::frameworks::FrameworkManager::FrameworkSettings());
    };
    services::frameworks::FrameworkManager::SetFactories(std::move(factories));
}

// The support and video-ad buttons reach the wrappers through these.
void InstallButtons() {
    ui::ButtonServices buttons;
    buttons.showSupportChat = [] {
        // The wrapper is fetched on each press instead of being kept, since it may not exist yet.
        // Without it the press does nothing.
        if (const auto& chat = services::frameworks::FrameworkManager::Instance().FreshChat()) {
            chat->Show();
        }
    };
    buttons.videoAdsAllowedOnPlatform = [] {
        auto* app = Running();
        // False also while there is no app or no video-ad manager, so a button shown before then
        // sees ads as not allowed.
        return app && app->VideoAds() && app->VideoAds()->AllowedOnPlatform();
    };
    buttons.startRewardedVideo = [](bool showLimitWarning) {
        if (auto* app = Running(); app && app->VideoAds()) {
            // Buttons always use the Default placement; only the limit warning is left to the
            // caller.
            app->VideoAds()->StartRewardedVideo(
                services::ads::VideoAdManager::PlacementType::Default, showLimitWarning);
        }
    };
    buttons.unreadSupportMessages = [](std::function<void(int)> onCount) {
        // Without the chat wrapper onCount is not called at all, not even with zero, so a button
        // must not wait for it before showing itself.
        if (const auto& chat = services::frameworks::FrameworkManager::Instance().FreshChat()) {
            chat->GetUnreadMessageCount(std::move(onCount), {});
        }
    };
    ui::ButtonServices::Set(std::move(buttons));
}

// Gives the wrappers their readings of the app as functions, each of which answers even when no
// app runs.
void InstallAppReadings() {
    services::frameworks::AppReadings readings;
    // Lets a wrapper ask about the app directly, because ReadUser gives a default user instead of
    // reporting that there is none.
    readings.appRunning = [] { return Running() != nullptr; };
    readings.user = &ReadUser;
    readings.serverTime = &ReadServerTime;
    readings.paymentInitialized = [] { return core::payment::PaymentManager::IsInitialized(); };
    services::frameworks::AppReadings::Install(std::move(readings));
}

}  // namespace app::wiring
