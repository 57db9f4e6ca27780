/*
 * Handles the socket side that the competition services share. After a connect it requests the
 * current state, and it passes each binary event to the derived class's ReceiveMessage. That
 * method calls back into VerifiedMessage before reading any field. Countdown ticks reach
 * GamePreparing through a weak reference.
 */
#include "features/competitions/shared/Competition2ServiceBase.h"

namespace features::competitions::Competition2Shared {

ServiceBase::ServiceBase(std::string_view socketUrl, std::string logTag)
    : BaseSocket(socketUrl, std::move(logTag)) {}

ServiceBase::~ServiceBase() = default;

void ServiceBase::SendInfoCommand() {
    SendCommand(Reading::Command("info"));
}

void ServiceBase::SendCancelCommand() {
    SendCommand(Reading::Command("cancel"));
}

void ServiceBase::OnConnected(platform::net::SocketIoClient& socket,
                              const platform::net::SocketIoEvent& packet, const Arguments& args) {
    // The base class handles the connect first, and the info command follows.
    BaseSocket::OnConnected(socket, packet, args);
    SendInfoCommand();
}

void ServiceBase::OnBinaryMessageReceived(platform::net::SocketIoClient&,
                                          const platform::net::SocketIoEvent& packet,
                                          const Arguments&) {
    ReceiveMessage(packet.name, packet.attachments);
}

const std::uint8_t* ServiceBase::VerifiedMessage(std::string_view eventName,
                                                 std::span<const std::string> attachments,
                                                 Verify verify) const {
    const std::string event(eventName);
    if (attachments.empty()) {
        foundation::Log::Warning("Dropped binary event \"" + event + "\" (0 bytes): no attachment",
                                 LogTag());
        return nullptr;
    }
    const std::string& bytes = attachments.front();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // The generated FlatBuffers accessors follow offsets without bounds checks, so this must pass
    // before any field is read. An empty attachment fails here too.
    flatbuffers::Verifier verifier(data, bytes.size());
    if (!verify(verifier)) {
        foundation::Log::Warning("Dropped binary event \"" + event + "\" (" +
                                     std::to_string(bytes.size()) +
                                     " bytes): not a competition message",
                                 LogTag());
        return nullptr;
    }
    // Points into the first attachment, so it is valid only as long as the caller's attachments
    // are.
    return data;
}

void ServiceBase::ClearSlots() {
    // Raise skips an empty slot, so a countdown still running after this stays silent until a new
    // GamePreparing is set.
    GamePreparing = nullptr;
    GameUpdated = nullptr;
    GameCanceled = nullptr;
    GameFinished = nullptr;
    StatusMatching = nullptr;
    StatusRunning = nullptr;
    StatusPaid = nullptr;
    StatusOptIn = nullptr;
    StatusClaim = nullptr;
}

void ServiceBase::ScheduleGamePreparing(const platform::engine::Ref<ServiceBase>& alive,
                                        std::string_view startText) const {
    // The callback holds the weak reference instead of this, because the countdown can outlive the
    // service. It reads the slot at each tick, so a handler set later gets the remaining ticks.
    Countdown::Schedule(LogTag(), foundation::ExtensionMethods::ToLong(startText),
                        [alive](int seconds) {
                            if (auto* self = alive.Get()) {
                                Raise(self->GamePreparing, seconds);
                            }
                        });
}

}  // namespace features::competitions::Competition2Shared
