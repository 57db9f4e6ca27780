#pragma once
// The wiring of the client (namespace app): every hook through which a lower layer reaches the
// running App and its services. Each hook looks App::Instance() up when it is called, so the
// static ones are installed once per process (before the scene "App" is built, because
// components read some of them when they are made) and keep working across reloads; a hook
// called while no App runs reads as its documented empty default.
//
//   InstallStaticServices();                        // the scene "App" builder, first thing
//   auto api = std::make_unique<ApiManager>(ApiServices());   // App, when it wakes
//
// Rules: main thread only.

#include "core/app/Session.h"
#include "core/config/RemoteAssets.h"
#include "core/data/OfferManager.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/network/transport/ApiManager.h"

namespace app {

class App;

// Installs the Services of the scene layer, data, features, rewards, localisation, device,
// config, remote images, request context, socket user id, legacy import and app readings.
void InstallStaticServices();

core::network::ApiManager::Services ApiServices();
core::app::SessionServices SessionServices();
core::Configuration::RemoteAssetsServices RemoteAssetsServices(App& app);
core::network::CasinoSocket::Services SocketServices(App& app);
core::data::OfferManager::Services OfferServices();

}  // namespace app
