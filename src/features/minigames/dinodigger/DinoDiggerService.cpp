/*
 * Turns binary socket packets into typed callbacks. The socket's handler passes the attachments to
 * ReceiveAttachments, which decodes them in turn and hands each map to ReceiveMap; that reads the
 * known keys into records and raises the events. Since a callback may destroy the service, the
 * receiving methods keep a weak reference in a local and check it before touching members again.
 * Outgoing commands are small JSON objects holding just a "type".
 */
#include "features/minigames/dinodigger/DinoDiggerService.h"

#include <exception>
#include <stdexcept>

#include "features/minigames/dinodigger/MessagePackJson.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Ref.h"

namespace features::minigames::DinoDigger {

namespace json = foundation::json;

namespace {

// Raises when the record maps to something and someone listens; false when the service went.
template <class Record, class Owner>
bool RaiseMapped(const json::Value& map, std::string_view key,
                 const platform::engine::Event<const Record&>& callback,
                 const platform::engine::Ref<Owner>& self) {
    const auto value = map.Find(key);
    // A missing or null key counts as success, so a partial map raises only what it carries and
    // the caller goes on to the next key.
    if (!value || value->IsNull()) {
        return true;
    }
    // Mapped before the listener check, so a record that cannot be mapped ends the packet even
    // when nobody is subscribed.
    const auto record = json::Read<Record>(*value, key);
    if (!callback.Empty()) {
        callback.Raise(record);
    }
    return self.Get() != nullptr;
}

}  // namespace

Service::Service(std::string_view socketUrl) : BaseSocket(socketUrl, std::string(LogTag)) {}

Service::~Service() = default;

void Service::Reset() {
    OnDetectorDataChanged.Clear();
    OnLastGameDataUpdated.Clear();
    OnGameStatusChanged.Clear();
    OnShovelDataChanged.Clear();
    OnGameDataUpdated.Clear();
    OnUserDataUpdated.Clear();
}

void Service::SendRequestInfoCommand() {
    SendTypeCommand("info");
}

void Service::SendCollectCommand() {
    SendTypeCommand("collect");
}

void Service::SendTypeCommand(std::string_view type) {
    json::Value command = json::Value::Object();
    command.Set("type", json::Value(type));
    SendCommand(command);
}

void Service::OnConnected(platform::net::SocketIoClient& socket,
                          const platform::net::SocketIoEvent& packet, const Arguments& args) {
    // Taken before the base handler runs, in case that call destroys this object; afterwards only
    // the local may be asked whether sending is still possible.
    const auto self = _weak.GetRef();
    BaseSocket::OnConnected(socket, packet, args);
    if (self.Get()) {
        SendRequestInfoCommand();
    }
}

void Service::OnBinaryMessageReceived(platform::net::SocketIoClient&,
                                      const platform::net::SocketIoEvent& packet,
                                      const Arguments&) {
    ReceiveAttachments(packet.attachments);
}

void Service::ReceiveAttachments(std::span<const std::string> attachments) {
    const auto self = _weak.GetRef();
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        const auto& bytes = attachments[i];
        json::Value map;
        try {
            map = MessagePackJson::Decode(bytes);
            if (!map.IsObject()) {
                throw MessagePackJson::Error("not a map");
            }
        } catch (const std::exception& e) {
            // The index counts from 0: a failure in the second of three attachments reads
            // "Attachment 1 of 3".
            throw std::runtime_error(
                "Attachment " + std::to_string(i) + " of " + std::to_string(attachments.size()) +
                " (" + std::to_string(bytes.size()) + " bytes) ends the packet: " + e.what());
        }
        if (map.Size() == 0) {
            return;
        }
        bool alive = false;
        try {
            alive = ReceiveMap(map);
        } catch (const std::exception& e) {
            // A callback can destroy the service and then throw. In that case its exception goes
            // up unchanged; otherwise it gains the attachment's position and size.
            if (!self.Get()) {
                throw;
            }
            throw std::runtime_error(
                "Attachment " + std::to_string(i) + " of " + std::to_string(attachments.size()) +
                " (" + std::to_string(bytes.size()) + " bytes) cannot be mapped: " + e.what());
        }
        if (!alive) {
            return;
        }
    }
}

bool Service::ReceiveMap(const json::Value& map) {
    const auto self = _weak.GetRef();
    if (const auto status = map.Find("status"); status && !status->IsNull()) {
        if (!status->IsString()) {
            throw json::TypeError("\"status\" is no text");
        }
        _status = ParseGameStatus(status->AsString());
    }
    if (_status != _lastRaisedStatus) {
        // Stored before raising, so a callback that throws, or one that causes another map to be
        // received, does not get the same status raised twice.
        _lastRaisedStatus = _status;
        OnGameStatusChanged.Raise(_status);
        if (!self.Get()) {
            return false;
        }
    }
    // The order of the tests is the order of delivery, and || stops at the first false, so no
    // further event member is touched once the service is gone.
    if (!RaiseMapped(map, "gameData", OnGameDataUpdated, self) ||
        !RaiseMapped(map, "lastGame", OnLastGameDataUpdated, self) ||
        !RaiseMapped(map, "userData", OnUserDataUpdated, self)) {
        return false;
    }
    const auto gameUser = map.Find("gameUserData");
    if (!gameUser || gameUser->IsNull()) {
        return true;
    }
    // The record is a local copy of both parts, so it outlives the service if the detector
    // callback destroys it.
    const auto record = json::Read<GameUserData>(*gameUser, "gameUserData");
    if (record.Detector) {
        OnDetectorDataChanged.Raise(*record.Detector);
        if (!self.Get()) {
            return false;
        }
    }
    if (record.Shovel) {
        OnShovelDataChanged.Raise(*record.Shovel);
        if (!self.Get()) {
            return false;
        }
    }
    return true;
}

}  // namespace features::minigames::DinoDigger
