#pragma once
// What the competition service tests share: the log capture with the services' channels, a
// device clock of the test's own for the server time, a countdown host on the test's loop, and
// a scripted Socket.IO server.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "core/network/socket/BaseSocket.h"
#include "core/network/socket/SocketTestSupport.h"
#include "features/competitions/shared/CompetitionCountdown.h"
#include "foundation/UnixTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace competitiontest {

class CountdownHost : public platform::engine::Component {};

class CompetitionFixture : public apitest::ApiTest {
protected:
    static constexpr std::int64_t Now = 1'700'000'000;

    CompetitionFixture() {
        foundation::UnixTime::SetClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now)); });
        features::competitions::Competition2Shared::Countdown::SetHost([this] { return &host; });
        core::network::BaseSocket::SetUserIdProvider([] { return std::string("me"); });
    }
    ~CompetitionFixture() override {
        core::network::BaseSocket::SetUserIdProvider({});
        features::competitions::Competition2Shared::Countdown::SetHost({});
        foundation::UnixTime::SetClock({});
    }

    // Milliseconds of a moment `seconds` from now, as a message carries it.
    static std::string InMs(std::int64_t seconds) { return std::to_string((Now + seconds) * 1000); }

    sockettest::LogRecorder log{{"event_slotrace", "event_duel", "mapi"}};
    sockettest::FakeServer server;
    CountdownHost& host =
        loop.Scenes().ActiveScene().CreateObject("App").AddComponent<CountdownHost>();
};

}  // namespace competitiontest
