#pragma once
// DataManager: the client's model of the signed-in player and of the server's data, a
// component under the root object (App::Data). It owns the user data (Data::UserData with its
// inventory), the remote settings, the game catalogue and the lobby clusters, makes the start-up
// "init" call, applies every heartbeat answer to the model and hands it on, and keeps ServerTime,
// the clock of every countdown.
//
//   auto& data = root.AddComponent<DataManager>();
//   auto error = co_await data.LoadInitialAndRemoteConfigAsync();   // null on success
//   data.HeartbeatReceived.Subscribe([](const auto& heartbeat) { ... });
//   if (event.End() < DataManager::CurrentServerTime()) ...
//
// Heartbeat fan-out, once per answered heartbeat of the session, in this order: the request
// becomes CurrentHeartbeat; the user block (Data::UserData::Set), the equipped cosmetics, the
// daily chips bonus, the inventory, the high-roller flag and the subscriptions go to the user
// data; a sign-up reminder opens "singlesignonlayer/SSOLayer", an update status is checked
// (CheckForUpdateReminder); the crash reporter learns the player's id and name; then
// HeartbeatReceived is raised. A failing step (a user block without id) ends the fan-out with
// an error line; the later steps, HeartbeatReceived included, do not run for that heartbeat.
//
// Update reminder: an announced version ("3_14_0", the first three "_" parts) greater than the
// app's, or any announcement with Force, opens "update-reminder/scenes/UpdateReminder" with
// "reward" (std::optional<std::int32_t>) and "closeable" (bool). With Force no further scene
// loads in this run; without it the address is blocked for 1800 seconds of server time. An
// announcement with fewer than three parts is ignored unless it forces.
//
// User blocks of the account calls (UserSetResponse) and the answers of the user calls
// (UserAnswers) reach the user data of the running manager through the sink and the provider
// that every manager installs when it wakes.
//
// Server time: the device's clock minus ServerTimeDifference (device minus server, in
// seconds, measured by the "init" answer), as a local date-time.
//
// What the manager reaches of other parts (the session, the scene manager, tracking, the
// crash reporter, the platform's device id, the "init" facts) comes through DataServices.
//
// Rules: main thread only. The component is recreated with the root object at every reload;
// Running() is the manager that woke last, while it lives. Its first frame starts the user
// data's publisher, its destruction stops it.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/data/DataServices.h"
#include "core/data/RemoteConfig.h"
#include "core/data/UserData.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "foundation/UnixTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace core::data {

class DataManager : public platform::engine::Component {
public:
    using HeartbeatPtr = std::shared_ptr<network::HeartbeatRequest>;

    static constexpr std::string_view SignUpReminderAddress = "singlesignonlayer/SSOLayer";
    static constexpr std::string_view UpdateReminderAddress =
        "update-reminder/scenes/UpdateReminder";
    static constexpr double UpdateReminderBlockSeconds = 1800;

    // Creates the user data, the remote settings, the catalogue and the clusters, in this
    // order, each empty; the catalogue and the clusters take their hooks from Services().
    DataManager();
    ~DataManager() override;

    // --- The model
    Data::UserData& User() { return *_user; }
    const Data::UserData& User() const { return *_user; }
    data::RemoteConfig& RemoteConfig() { return *_remoteConfig; }
    const data::RemoteConfig& RemoteConfig() const { return *_remoteConfig; }
    GamesManager& Games() { return *_games; }
    const GamesManager& Games() const { return *_games; }
    ContentControlManager& ContentControl() { return *_contentControl; }
    const ContentControlManager& ContentControl() const { return *_contentControl; }

    // --- Heartbeats
    const HeartbeatPtr& CurrentHeartbeat() const { return _currentHeartbeat; }
    void SetCurrentHeartbeat(HeartbeatPtr heartbeat) { _currentHeartbeat = std::move(heartbeat); }
    platform::engine::Event<const HeartbeatPtr&> HeartbeatReceived;
    // Applies one answered heartbeat (see the header note).
    void OnSessionUpdated(const HeartbeatPtr& heartbeat);
    // Raises HeartbeatReceived again with CurrentHeartbeat; nothing without a listener or
    // without a heartbeat.
    void TriggerHeartbeatReceived();
    void CheckForUpdateReminder(const network::HeartbeatResponse::UpdateReminderStatus& status);

    // --- Start-up
    // Subscribes to the session's heartbeats, then sends "init" with the platform's device id.
    // Completes with the call's failure, or null on success.
    platform::engine::Task<std::shared_ptr<const network::RequestError>>
    LoadInitialAndRemoteConfigAsync();

    // --- Server time
    std::int32_t ServerTimeDifference() const { return _serverTimeDifference; }
    void SetServerTimeDifference(std::int32_t seconds) { _serverTimeDifference = seconds; }
    // The server's time now as a local date-time.
    foundation::DateTime ServerTime() const;
    // The same instant as a time point.
    std::chrono::system_clock::time_point ServerTimePoint() const;
    // ServerTime of the running manager; the device's local time without one.
    static foundation::DateTime CurrentServerTime();

    // --- Running manager and services
    static DataManager* Running() { return _running.Get(); }
    static void SetServices(DataServices services);
    static const DataServices& Services();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    network::Init::InitTargets Targets();

    std::unique_ptr<Data::UserData> _user;
    std::unique_ptr<data::RemoteConfig> _remoteConfig;
    std::unique_ptr<GamesManager> _games;
    std::unique_ptr<ContentControlManager> _contentControl;
    std::int32_t _serverTimeDifference = 0;
    HeartbeatPtr _currentHeartbeat;
    platform::engine::Subscription _sessionUpdated;

    static inline platform::engine::Ref<DataManager> _running;
};

}  // namespace core::data
