/*
 * Lets a test watch a socket client from both ends, through process-wide hooks that LogRecorder
 * and FakeServer install when built and remove when destroyed. A client opening a Socket.IO
 * connection gets a FakeTransport from the server's factory, and that transport shares one
 * FakeConnection with the test. Frames from the client land in the connection's sent list; frames
 * pushed in through Text or Binary run the client's callback before the call returns. The effects
 * can then be read as log lines, sink writes or further sent frames. The shared closed flag stops
 * the test's frames once either side has ended the connection.
 */
#pragma once
// Shared pieces of the main-socket tests: a log capture that also records breadcrumbs and
// traces, recording sinks for the user data and the game catalogue, and a scripted Socket.IO
// transport on which a test plays the server.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/InventoryResponseData.h"
#include "core/base/LevelUpRewardParams.h"
#include "core/network/requests/games/IGamesSink.h"
#include "core/network/requests/user/IUserDataSink.h"
#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Time.h"
#include "platform/net/socketio/SocketIoTransport.h"

namespace sockettest {

using platform::engine::LogLevel;

// Platform lines ("[mainsocket] ..." with the channel shown), breadcrumbs and traces.
class LogRecorder {
public:
    explicit LogRecorder(std::vector<std::string> channels = {"mainsocket"}) {
        foundation::LogSettings settings;
        settings.tags = channels;
        foundation::Log::SetLogSettings(settings);
        std::vector<foundation::LogTag> tags;
        for (const auto& channel : channels) {
            tags.push_back(foundation::LogTag{channel});
        }
        foundation::Log::SetLogTags(std::move(tags));
        foundation::Log::BreadcrumbTraceImpl =
            [this](const std::string& message,
                   const std::optional<foundation::BreadcrumbMetadata>&) {
                breadcrumbs.push_back(message);
            };
        foundation::Log::BugsnagTraceImpl = [this](const std::string& type,
                                                   const std::string& description) {
            traces.push_back(type + " | " + description);
        };
        // SetSink hands back the sink it replaces, which is kept so that the destructor can
        // reinstall it.
        _previous =
            platform::engine::PlatformLog::SetSink([this](LogLevel level, std::string_view text) {
                lines.push_back(std::string(platform::engine::PlatformLog::LevelName(level)) +
                                ": " + std::string(text));
            });
    }
    // The platform sink goes back to its earlier value, but settings, tags and both trace hooks
    // are reset to empty. A recorder nested in another would therefore leave the outer one without
    // breadcrumbs and traces.
    ~LogRecorder() {
        platform::engine::PlatformLog::SetSink(std::move(_previous));
        foundation::Log::SetLogSettings({});
        foundation::Log::SetLogTags({});
        foundation::Log::BreadcrumbTraceImpl = {};
        foundation::Log::BugsnagTraceImpl = {};
    }
    // The installed callbacks hold this, so a copy or a move would leave them writing to the wrong
    // object.
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    bool Has(std::string_view fragment) const { return Count(fragment) > 0; }
    // Counts lines, not hits: a fragment found twice in one line adds 1. The level name in front
    // of the text is searched too.
    std::size_t Count(std::string_view fragment) const {
        std::size_t n = 0;
        for (const auto& line : lines) {
            n += line.find(fragment) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // Empties lines alone; breadcrumbs and traces keep growing for the recorder's whole life.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    std::vector<std::string> breadcrumbs;
    std::vector<std::string> traces;

private:
    platform::engine::PlatformLog::Sink _previous;
};

// Every write of the parsers as "Name value @frame-time", in order.
class RecordingSinks : public core::network::IUserDataSink, public core::network::IGamesSink {
public:
    void SetLevel(std::int32_t level) override { Record("Level", std::to_string(level)); }
    // std::to_string prints six decimals, so 0.5 is recorded as "LevelProgress 0.500000".
    void SetLevelProgress(float progress) override {
        Record("LevelProgress", std::to_string(progress));
    }
    // Stored as well as recorded, because IsMaxLevel has to answer from it; a test can also preset
    // maxLevel directly.
    void SetIsMaxLevel(bool isMaxLevel) override {
        maxLevel = isMaxLevel;
        Record("IsMaxLevel", isMaxLevel ? "true" : "false");
    }
    bool IsMaxLevel() const override { return maxLevel; }
    void SetWalletJoker(std::int32_t jokers) override {
        Record("WalletJoker", std::to_string(jokers));
    }
    void SetWalletChips(std::int64_t chips) override {
        Record("WalletChips", std::to_string(chips));
    }
    void SetWalletReal(std::int32_t real) override { Record("WalletReal", std::to_string(real)); }
    // The write shows just the sizes, so two active and five available entries read "Inventory
    // 2/5". The full copy goes to inventories for tests that check the contents.
    void SetInventory(const core::network::InventoryResponseData& inventory) override {
        inventories.push_back(inventory);
        Record("Inventory", std::to_string(inventory.Active.size()) + "/" +
                                std::to_string(inventory.Available.size()));
    }
    void SetRudevavAmount(const std::string& slug, std::int64_t amount) override {
        Record("Rudevav", slug + "=" + std::to_string(amount));
    }
    void GameWinReceived(std::int64_t winAmount) override {
        Record("Win", std::to_string(winAmount));
    }
    void SetBetSize(std::int64_t betSize) override { Record("BetSize", std::to_string(betSize)); }

    std::vector<std::string> Take() { return std::exchange(writes, {}); }

    bool maxLevel = false;
    double origin = 0;  // engine time that writes are stamped relative to
    std::vector<std::string> writes;
    std::vector<core::network::InventoryResponseData> inventories;

private:
    // With origin 10, a SetLevel(7) at engine time 12.5 becomes "Level 7 @2.50". Two decimals keep
    // the text stable against tiny differences in frame time.
    void Record(const std::string& name, const std::string& value) {
        char time[32];
        std::snprintf(time, sizeof time, "%.2f", platform::engine::Time::Now() - origin);
        writes.push_back(name + " " + value + " @" + time);
    }
};

struct OpenedPopup {
    std::string address;
    foundation::SceneParameter parameters;
};

// One connection the client asked for; the test plays the server on it.
struct FakeConnection {
    std::string url;
    platform::net::internal::SocketIoTransport::Events events;
    std::vector<std::string> sent;
    // Set by Fail on the test's side, and by Close or the transport's destruction on the client's
    // side. It never goes back to false, so a reconnect shows up as a new FakeConnection.
    bool closed = false;

    void Text(std::string_view frame) {
        if (!closed) {
            // The callback is copied first so that it stays alive for the whole call, even if
            // handling the frame replaces or clears events.
            auto onMessage = events.onMessage;
            onMessage(frame, false);
        }
    }
    void Binary(std::string_view frame) {
        if (!closed) {
            auto onMessage = events.onMessage;
            onMessage(frame, true);
        }
    }
    // The transport fails (or the server refuses the upgrade).
    void Fail(platform::net::WebSocketCloseInfo info) {
        if (!closed) {
            // Marked before the callback runs, so a second Fail or a frame sent from inside
            // onClose is ignored and the close is reported once.
            closed = true;
            auto onClose = events.onClose;
            onClose(info);
        }
    }
    // The Engine.IO handshake and the root namespace's answer: "connect" follows.
    void Accept() {
        // In "0{...}" the 0 is the Engine.IO open packet, with its ping times in milliseconds. In
        // "40{...}" the 4 is an Engine.IO message and the 0 a Socket.IO connect. The order
        // matters, as the namespace can be joined only after the open packet.
        Text(
            R"(0{"sid":"eio","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
        Text(R"(40{"sid":"nsp"})");
    }
};

class FakeTransport final : public platform::net::internal::SocketIoTransport {
public:
    explicit FakeTransport(std::shared_ptr<FakeConnection> connection)
        : _connection(std::move(connection)) {}
    // Dropping the transport counts as closing it, so OpenCount stays right for a client that is
    // destroyed without calling Close.
    ~FakeTransport() override { _connection->closed = true; }
    // The text or binary flag is not kept, and frames sent after closing are still stored.
    void Send(std::string_view data, bool) override { _connection->sent.emplace_back(data); }
    // Raises the flag without calling onClose; a close started by the client is not echoed back to
    // it.
    void Close() override { _connection->closed = true; }

private:
    std::shared_ptr<FakeConnection> _connection;
};

// Installs the scripted transport for every Socket.IO client made while it lives.
class FakeServer {
public:
    FakeServer() {
        platform::net::internal::SetSocketIoTransportFactory(
            [this](const platform::net::internal::SocketIoTransportRequest& request,
                   platform::net::internal::SocketIoTransport::Events events)
                -> std::unique_ptr<platform::net::internal::SocketIoTransport> {
                auto connection = std::make_shared<FakeConnection>();
                connection->url = request.url;
                connection->events = std::move(events);
                // The server keeps its own reference, so a test can still read url and sent after
                // the client has destroyed its transport.
                connections.push_back(connection);
                return std::make_unique<FakeTransport>(connection);
            });
    }
    // The factory holds this, so it must be gone before the server is; clients have to be made
    // while the server lives.
    ~FakeServer() { platform::net::internal::SetSocketIoTransportFactory(nullptr); }
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    // Needs at least one connection, since back() on an empty vector is undefined. After a
    // reconnect it means the newest one.
    FakeConnection& Last() { return *connections.back(); }
    // A connection counts as open from the moment the factory makes it, even before Accept has
    // run.
    std::size_t OpenCount() const {
        std::size_t n = 0;
        for (const auto& c : connections) {
            n += c->closed ? 0 : 1;
        }
        return n;
    }

    std::vector<std::shared_ptr<FakeConnection>> connections;
};

}  // namespace sockettest
