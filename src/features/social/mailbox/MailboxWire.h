#pragma once
// The mailbox's wire records (namespace features::social::Mailbox::Network): a message as the
// backend sends it in "mailbox/get" and in both socket channels, its meta data and template,
// and the payloads and answers of the mailbox's calls and events.
//
// The typed reading takes everything but the template's texts and parameters, which
// Extensions reads from the raw JSON afterwards (their keys are language codes and a JSON
// text). Meta and template are required by record building, so they stay optional here.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::social::Mailbox {

// Language code ("_" for the language-independent lines) -> lines.
using TextMap = std::map<std::string, std::vector<std::string>>;
using SharedTextMap = std::shared_ptr<const TextMap>;

namespace Network {

namespace CommonDataObjects {

struct MetaData {
    bool Pinned = false;
    std::optional<std::string> MobileEmitter;
    std::optional<std::int64_t> SentAtInMillis;
    std::optional<std::int64_t> ExpiresAtInMillis;
    std::optional<std::int64_t> ReadAtInMillis;
    std::optional<std::int64_t> CollectedAtInMillis;
    static void Map(foundation::json::Mapper<MetaData>& m);
};

// One placeholder: its kind ("date", "time", "casinoURL", "none" ...) and value.
struct TextParameter {
    std::string Name;
    std::string Kind;
    std::string Value;
};

struct Template {
    std::string Background;
    SharedTextMap Headline = std::make_shared<TextMap>();
    SharedTextMap Body = std::make_shared<TextMap>();
    SharedTextMap Text = std::make_shared<TextMap>();
    SharedTextMap OpenButtonText = std::make_shared<TextMap>();
    // In the order of the raw object.
    std::vector<TextParameter> TextParameters;
    static void Map(foundation::json::Mapper<Template>& m);
};

struct Message {
    int Id = 0;
    std::string UserId;
    std::string InternalType;
    std::string Type;
    std::string Format = "default";
    std::optional<MetaData> Meta;
    std::optional<CommonDataObjects::Template> Template;
    std::optional<std::vector<core::data::SerializedReward>> Rewards;
    static void Map(foundation::json::Mapper<Message>& m);
};

}  // namespace CommonDataObjects

struct InitResponse : core::network::BaseResponse {
    struct InternalData {
        std::vector<CommonDataObjects::Message> Messages;
        static void Map(foundation::json::Mapper<InternalData>& m);
    };
    std::optional<InternalData> Data;
    static void Map(foundation::json::Mapper<InitResponse>&);
};

struct RewardsCollectedResponse {
    int Id = 0;
    std::string InternalType;
    std::optional<std::vector<core::data::SerializedReward>> Rewards;
    static void Map(foundation::json::Mapper<RewardsCollectedResponse>& m);
};

// A pushed message; none when the raw message could not be read.
struct BroadcastStateReceivedResponse {
    std::optional<CommonDataObjects::Message> Message;
    static BroadcastStateReceivedResponse From(const foundation::json::Value& raw);
};

struct BroadcastUpdatedResponse {
    std::optional<CommonDataObjects::Message> Message;
    static BroadcastUpdatedResponse From(const foundation::json::Value& raw);
};

struct CollectResponse : core::network::BaseResponse {
    static void Map(foundation::json::Mapper<CollectResponse>&);
};

struct PlainResponse : core::network::BaseResponse {
    static void Map(foundation::json::Mapper<PlainResponse>&);
};

struct Extensions {
    // Reads each raw element's template into the typed message of the same id (the first not
    // yet paired); messages whose template fails leave the list.
    static void ParseMessageTemplates(std::vector<CommonDataObjects::Message>& messages,
                                      const std::optional<foundation::json::Value>& rawArray);
    // Fills the typed template, when there is one; throws when the raw one cannot be read.
    static void ParseMessageTemplate(CommonDataObjects::Message& message,
                                     const foundation::json::Value& raw);
    // An empty map (after an error line) for anything that is no object of line arrays.
    static TextMap GetLocalizedTexts(const std::optional<foundation::json::Value>& value);
};

}  // namespace Network
}  // namespace features::social::Mailbox
