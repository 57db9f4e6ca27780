// Feeds arbitrary texts to the main socket's message path: the object parse, the routing and
// the built-in push parsers (payload, wallet, inventory) with their delayed wallet update, and
// the date-time texts of answers. A handler may refuse a malformed message by throwing a
// runtime error (the socket logs it); a logic error (a missing service, a broken invariant)
// escapes and counts as a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzFixture.h"
#include "core/base/InventoryResponseData.h"
#include "core/network/requests/games/IGamesSink.h"
#include "core/network/requests/user/IUserDataSink.h"
#include "core/network/socket/MessageParser.h"
#include "core/network/transport/DateTimeCodec.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Component.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"

using namespace core::network;
namespace json = foundation::json;

namespace {

class Sinks final : public IUserDataSink, public IGamesSink {
public:
    void SetLevel(std::int32_t) override {}
    void SetLevelProgress(float) override {}
    void SetIsMaxLevel(bool value) override { _maxLevel = value; }
    bool IsMaxLevel() const override { return _maxLevel; }
    void SetWalletJoker(std::int32_t) override {}
    void SetWalletChips(std::int64_t) override {}
    void SetWalletReal(std::int32_t) override {}
    void SetInventory(const InventoryResponseData&) override {}
    void SetRudevavAmount(const std::string&, std::int64_t) override {}
    void GameWinReceived(std::int64_t) override {}
    void SetBetSize(std::int64_t) override {}

private:
    bool _maxLevel = false;
};

class RootHost final : public platform::engine::Component {};

struct Dated {
    foundation::DateTime At;
    static void Map(json::Mapper<Dated>& m) { m.Field("At", &Dated::At); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::engine::PlatformLog::SetSink([](platform::engine::LogLevel, std::string_view) {});
        json::SetMemberErrorReporter(
            [](const std::string&, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    auto& fixture = fuzzsupport::FuzzFixture::Process();
    auto& loop = fixture.Loop();
    Sinks sinks;
    {
        auto& root = platform::engine::Object::Create("App").AddComponent<RootHost>();
        PushServices services;
        services.userData = &sinks;
        services.games = &sinks;
        services.showPopupScene = [](const std::string&, foundation::SceneParameter) {};
        services.root = &root;
        MessageParser parser(services);
        try {
            const json::Value message = MessageParser::ParseObject(text);
            if (!message.IsObject()) {
                std::abort();  // ParseObject gives objects or throws
            }
            parser.Route(message, text);
        } catch (const std::runtime_error&) {
            // no JSON object, or a malformed push (json::ParseError, json::TypeError, ...)
        } catch (const std::invalid_argument&) {
        } catch (const std::out_of_range&) {
        }
        fixture.Clock().Advance(3);  // past the delayed wallet update
        loop.RunFrames(2);
        platform::engine::Object::Destroy(root.GetObject());
        loop.RunFrames(1);
    }

    // The same text as a date member, quoted (ISO 8601) and bare (Unix seconds or JSON).
    for (const std::string& member : {json::Value(std::string(text)).Dump(), std::string(text)}) {
        try {
            const json::Value object = json::Value::Parse("{\"At\":" + member + "}");
            const Dated dated = json::Read<Dated>(object, "/fuzz");
            // What was read writes back as a date that reads the same.
            const json::Value written = json::Write(dated);
            const Dated again = json::Read<Dated>(written, "/fuzz");
            if (json::Write(again).Dump() != written.Dump()) {
                std::abort();
            }
        } catch (const json::ParseError&) {
        }
    }
    return 0;
}
