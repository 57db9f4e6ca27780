#pragma once
// A main socket on a manual clock, connected to the scripted transport: a test pushes
// messages as the server would and steps the frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocketTestSupport.h"
#include "core/network/socket/CasinoSocket.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"

namespace sockettest {

// The root object's component: the host of the parsers' delayed updates.
class RootHost : public platform::engine::Component {};

class MainSocketTest : public ::testing::Test {
protected:
    MainSocketTest() {
        core::network::BaseSocket::SetUserIdProvider([this] { return userId; });
        core::network::SocketConfigsResponseData configs;
        configs.CasinoSocket = {false, "127.0.0.1", 3000};
        socket.ApplySocketConfigs(&configs);
    }
    ~MainSocketTest() override { core::network::BaseSocket::SetUserIdProvider({}); }

    core::network::CasinoSocket::Services Services() {
        core::network::CasinoSocket::Services services;
        services.push.userData = &sinks;
        services.push.games = &sinks;
        services.push.showPopupScene = [this](const std::string& address,
                                              foundation::SceneParameter parameters) {
            popups.push_back({address, std::move(parameters)});
        };
        services.push.root = &root;
        return services;
    }

    // Connects and lets the server accept.
    void Open() {
        socket.Connect(false);
        ASSERT_FALSE(server.connections.empty());
        server.Last().Accept();
        ASSERT_EQ(socket.SocketState(), platform::net::SocketIoState::Open);
    }
    // The server emits an event with one JSON argument.
    void Push(const std::string& json, const std::string& event = "message") {
        server.Last().Text("42[\"" + event + "\"," + json + "]");
    }
    // Writes stamped from now on are relative to this moment.
    void StartClock() { sinks.origin = platform::engine::Time::Now(); }

    LogRecorder log;
    FakeServer server;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    RootHost& root = platform::engine::Object::Create("App").AddComponent<RootHost>();
    RecordingSinks sinks;
    std::vector<OpenedPopup> popups;
    std::string userId = "user-1";
    core::network::CasinoSocket socket{Services()};
};

}  // namespace sockettest
