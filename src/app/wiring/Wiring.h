#pragma once
// The wiring of the client (namespace app): every hook through which a lower layer reaches the
// running App and its services, one source per area under src/app/wiring/. Each hook looks
// App::Instance() up when it is called, so the static ones are installed once per process
// (before the scene "App" is built, because components read some of them when they are made)
// and keep working across reloads; a hook called while no App runs reads as its documented
// empty default.
//
//   InstallStaticServices();                        // the scene "App" builder, first thing
//   auto api = std::make_unique<ApiManager>(ApiServices());   // App, when it wakes
//
// A new area adds one source that defines its Install function, declares it below and calls
// it from InstallStaticServices (Wiring.cpp), the one place that knows the order.
//
// Rules: main thread only.

#include "core/app/Session.h"
#include "core/config/RemoteAssets.h"
#include "core/data/OfferManager.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/network/transport/ApiManager.h"
#include "core/payment/PaymentManager.h"

namespace app {

class App;

// Installs every area's static hooks, in order.
void InstallStaticServices();

// The Services of the App's own members, made when it wakes.
core::network::ApiManager::Services ApiServices();                         // NetworkWiring.cpp
core::network::CasinoSocket::Services SocketServices(App& app);            // NetworkWiring.cpp
core::app::SessionServices SessionServices();                              // SessionWiring.cpp
core::Configuration::RemoteAssetsServices RemoteAssetsServices(App& app);  // ConfigWiring.cpp
core::data::OfferManager::Services OfferServices();                        // DataWiring.cpp
core::payment::PaymentManager::Services PaymentServices(App& app);         // PaymentWiring.cpp

namespace wiring {

void InstallScreens();       // ScreensWiring.cpp: loading scene, login popup, deep-link commands
void InstallAds();           // ServicesWiring.cpp: video ads, consent
void InstallFrameworks();    // ServicesWiring.cpp: the wrappers' factories
void InstallButtons();       // ServicesWiring.cpp: the support and video-ad buttons
void InstallScenes();        // ScenesWiring.cpp: the scenes manager
void InstallData();          // DataWiring.cpp: the data store, games, content control
void InstallFeatures();      // FeatureWiring.cpp: features, teaser actions, rewards
void InstallLocalization();  // LocalizationWiring.cpp: localisation, core extensions
void InstallConfig();        // ConfigWiring.cpp: device, config, remote images
void InstallNetwork();       // NetworkWiring.cpp: request context, socket user id
void InstallLegacyImport();  // SessionWiring.cpp: the legacy user import
void InstallAppReadings();   // ServicesWiring.cpp: what the wrappers read of the app
void InstallPayment();       // PaymentWiring.cpp: the payment's KPI events
void InstallDevBar();        // DevBarWiring.cpp: the developer bar's buttons

}  // namespace wiring
}  // namespace app
