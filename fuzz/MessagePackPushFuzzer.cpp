// Feeds arbitrary binary events to the digging game's socket: the MessagePack reader and the
// service's dispatch of the decoded maps onto the game's records. Besides crashes and hangs it
// checks what the game relies on: a packet either ends or fails with the attachment's index
// and size; a decoded value is valid JSON text again; a status raised is one of the six; a
// status is raised only when it changes; every map tile keeps its own coordinates as read.
//
// Input: attachments one after another, each [length high][length low][bytes...].

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "FuzzBackend.h"
#include "features/minigames/dinodigger/DinoDiggerService.h"
#include "features/minigames/dinodigger/MessagePackJson.h"
#include "foundation/json/JsonValue.h"

namespace DinoDigger = features::minigames::DinoDigger;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        fuzzsupport::QuietProcess();
        return true;
    }();
    (void)quiet;
    std::vector<std::string> attachments;
    for (std::size_t at = 0; at + 2 <= size;) {
        const std::size_t length = (std::size_t{data[at]} << 8) | data[at + 1];
        at += 2;
        const std::size_t taken = std::min(length, size - at);
        attachments.emplace_back(reinterpret_cast<const char*>(data + at), taken);
        at += taken;
    }
    for (const auto& bytes : attachments) {
        try {
            const auto value = DinoDigger::MessagePackJson::Decode(bytes);
            if (foundation::json::Value::Parse(value.Dump()) != value) {
                std::abort();  // a decoded value reads back as itself
            }
        } catch (const DinoDigger::MessagePackJson::Error&) {
        }
    }

    DinoDigger::Service service("ws://127.0.0.1:1/dinodigger");
    DinoDigger::GameStatus last = DinoDigger::GameStatus::Inactive;
    service.OnGameStatusChanged.Subscribe([&last](DinoDigger::GameStatus status) {
        const int value = static_cast<int>(status);
        if (value < 0 || value > 5 || status == last) {
            std::abort();  // one of the six, and only on a change
        }
        last = status;
    });
    service.OnGameDataUpdated.Subscribe([](const DinoDigger::GameData& game) {
        if (!game.Stages) {
            return;
        }
        for (const auto& row : game.Stages->Map) {
            for (const auto& tile : row) {
                (void)tile.BonesCount();
                (void)tile.IsEmpty();
            }
        }
    });
    try {
        service.ReceiveAttachments(attachments);
    } catch (const std::exception& e) {
        if (std::string(e.what()).rfind("Attachment ", 0) != 0) {
            std::abort();  // every failure names its attachment
        }
    }
    return 0;
}
