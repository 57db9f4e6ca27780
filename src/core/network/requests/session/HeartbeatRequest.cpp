/*
 * Builds the heartbeat's body and completes the typed answer with the parts that are read by hand.
 * FinalizeResponse first checks the user id, then runs four readers over the same JSON document,
 * and each one fills its own part of the response. A reader decides how much a bad block costs:
 * what it throws leaves FinalizeResponse and fails the call, what it catches costs just that block
 * or entry. The app version is kept from construction because the event filter needs it when the
 * answer arrives.
 */
#include "core/network/requests/session/HeartbeatRequest.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/json/JsonText.h"

namespace core::network {
namespace {

namespace json = foundation::json;
using Configuration::Version;

// One event that cannot be read fails the whole answer; the message names the event.
class EventError : public std::runtime_error {
public:
    // The position counts from zero and the slug is put in when it is known: "event 2
    // 'race-week-12': "settings" is missing", or "event 2: not an object" when the slug was not
    // read.
    EventError(std::size_t index, const std::string& slug, const std::string& what)
        : std::runtime_error("event " + std::to_string(index) +
                             (slug.empty() ? std::string() : " '" + slug + "'") + ": " + what) {}
};

// A scalar as text (strings as they are); absent and null read as the empty text.
std::string ScalarText(const std::optional<json::Value>& value, std::string_view key) {
    if (!value || value->IsNull()) {
        return {};
    }
    // A list or object has no scalar text. Throwing here, rather than returning the empty text,
    // keeps a malformed key from passing as an absent one.
    if (value->IsArray() || value->IsObject()) {
        throw std::runtime_error("\"" + std::string(key) + "\" is not a text");
    }
    return value->ToText();
}

// "start" and "end": their text parsed as a 32-bit integer, else the unreadable time.
std::int32_t TimeOf(const json::Value& event, std::string_view key) {
    const auto value = event.Find(key);
    // A missing time, or one of another type, gives the unreadable time and does not throw, so a
    // bad time alone never fails the answer.
    if (!value || !(value->IsString() || value->IsNumber())) {
        return EventConfigResponseData::kUnreadableTime;
    }
    std::string text = value->ToText();
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos) {
        return EventConfigResponseData::kUnreadableTime;
    }
    // The view points into text, which must outlive it. At least one character is left after the
    // trimming, so front() below is valid.
    std::string_view digits(text.data() + first, last - first + 1);
    // std::from_chars takes no leading plus, so it is cut off: "+5" reads as 5. A lone "+" leaves
    // nothing to parse and ends as the unreadable time.
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // Both checks are needed: the error covers text without digits and values beyond 32 bits such
    // as 3000000000, the end pointer covers leftovers such as "17.5" or "12abc".
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return EventConfigResponseData::kUnreadableTime;
    }
    return parsed;
}

// The JSON text of a block with every empty array written as an empty object; a "[]" inside
// a text stays as it is.
std::string BlockText(const json::Value& block) {
    return json::DumpEmptyArraysAsObjects(block);
}

// The version bound under `key` of a non-empty "outputData"; none when it names none.
std::optional<Version> VersionBound(const json::Value& outputData, std::string_view key) {
    const std::string text = ScalarText(outputData.Find(key), key);
    if (text.empty()) {
        return std::nullopt;
    }
    auto version = Version::Parse(text);
    // An absent, null or empty bound means no limit, but a text that does not parse throws, so a
    // mistyped bound fails the answer and does not silently show or hide the event.
    if (!version) {
        throw std::runtime_error("\"" + std::string(key) + "\" '" + text + "' is not a version");
    }
    return version;
}

// Returns a reference into holder, so the caller's holder must live as long as the block is used
// and needs to be a separate one for each block. Only a missing key throws; the type of the block
// is left to the caller.
const json::Value& Block(const json::Value& event, std::string_view key,
                         std::optional<json::Value>& holder) {
    holder = event.Find(key);
    if (!holder) {
        throw std::runtime_error("\"" + std::string(key) + "\" is missing");
    }
    return *holder;
}

// Appends the events that fit appVersion in list order and throws at the first malformed one.
// Events appended before that stay in the vector, so the caller must drop the response when this
// throws.
void ReadEvents(const json::Value& answer, const Version& appVersion,
                std::vector<EventConfigResponseData>& events) {
    const auto list = answer.Find("events");
    if (!list || !list->IsArray()) {
        throw std::runtime_error("\"events\" is missing or not a list");
    }
    for (std::size_t i = 0; i < list->Size(); ++i) {
        const json::Value event = list->At(i);
        // Declared outside the try so that the catch can name the event; it is still empty when
        // the failure comes before the slug is read.
        std::string slug;
        try {
            if (!event.IsObject()) {
                throw std::runtime_error("not an object");
            }
            slug = ScalarText(event.Find("slug"), "slug");
            const std::int32_t start = TimeOf(event, "start");
            const std::int32_t end = TimeOf(event, "end");

            std::optional<json::Value> outputHolder;
            const json::Value& outputData = Block(event, "outputData", outputHolder);
            // An empty list passes because it stands for an empty object and BlockText writes it
            // as one; a list with entries has no keys in which to look up the versions.
            if (outputData.IsArray() && outputData.Size() > 0) {
                throw std::runtime_error("\"outputData\" is a list with entries");
            }
            if (outputData.IsObject() && outputData.Size() > 0) {
                const auto minVersion = VersionBound(outputData, "minVersion");
                // The bounds are inclusive: with "minVersion" 3.14.0 an app at 3.14.0 keeps the
                // event and one at 3.13.0 skips it. The skip comes before "settings" and
                // "mobileTeasers" are read, so an event outside the range does not fail for
                // lacking them.
                if (minVersion && *minVersion > appVersion) {
                    continue;
                }
                const auto maxVersion = VersionBound(outputData, "maxVersion");
                if (maxVersion && *maxVersion < appVersion) {
                    continue;
                }
            }

            EventConfigResponseData config(slug,
                                           ScalarText(event.Find("event_type"), "event_type"));
            config.SubType = ScalarText(event.Find("sub_type"), "sub_type");
            config.Start = start;
            config.End = end;
            const auto order = event.Find("order");
            // Without an order, or with null, the default of 1 stays. If the read of another value
            // throws, the event fails and the whole answer with it.
            if (order && !order->IsNull()) {
                config.Order = json::Read<std::int64_t>(*order);
            }
            std::optional<json::Value> settingsHolder;
            std::optional<json::Value> teaserHolder;
            config.OutputDataAsJson = BlockText(outputData);
            config.SettingsDataAsJson = BlockText(Block(event, "settings", settingsHolder));
            config.TeaserDataAsJson = BlockText(Block(event, "mobileTeasers", teaserHolder));
            events.push_back(std::move(config));
        } catch (const std::exception& e) {
            // Wraps whatever went wrong with the event's position and slug and ends the loop;
            // later events are not read.
            throw EventError(i, slug, e.what());
        }
    }
}

// Unlike the events, a malformed inventory is caught here and logged as a warning: the answer goes
// through with the inventory absent.
void ReadInventory(const json::Value& answer, const std::string& path,
                   std::optional<InventoryResponseData>& inventory) {
    const auto user = answer.Find("user");
    const auto value = user ? user->Find("inventory") : std::nullopt;
    if (!value || value->IsNull()) {
        inventory.reset();
        return;
    }
    try {
        inventory = json::Read<InventoryResponseData>(*value, path);
    } catch (const std::exception&) {
        foundation::Log::Warning("The heartbeat's inventory is not an object; it is left out",
                                 foundation::LogChannel::Mapi);
        inventory.reset();
    }
}

void AddUnlockEntries(const json::Value& list, const std::string& path,
                      std::map<std::string, HeartbeatResponse::UnlockConfig>& unlocks) {
    list.ForEachMember([&](const std::string& name, const json::Value& entry) {
        // The first entry under a name wins, so the order in which the lists are added decides
        // which level counts.
        if (unlocks.count(name) > 0) {
            return;
        }
        try {
            // The right side is evaluated before the map is touched, so a read that throws leaves
            // no default entry behind. The name stays free, and a later list can still supply it.
            unlocks[name] = json::Read<HeartbeatResponse::UnlockConfig>(entry, path);
        } catch (const std::exception& e) {
            json::ReportMemberError(name, path, e.what());
        }
    });
}

void ReadUnlockConfig(const json::Value& answer, const std::string& path,
                      std::map<std::string, HeartbeatResponse::UnlockConfig>& unlocks) {
    const auto features = answer.Find("featureList");
    // Without a "featureList" object the map keeps what the read by name gave it, and "eventList"
    // is not looked at either.
    if (!features || !features->IsObject()) {
        return;
    }
    unlocks.clear();
    // Features must be added before events: if both lists name "shop", with unlock levels 5 and 8,
    // the 5 stays.
    AddUnlockEntries(*features, path, unlocks);
    const auto events = answer.Find("eventList");
    if (events && events->IsObject()) {
        AddUnlockEntries(*events, path, unlocks);
    }
}

void ReadSplitTests(const json::Value& answer, std::map<std::string, std::string>& splitTests) {
    splitTests.clear();
    const auto user = answer.Find("user");
    const auto tests = user ? user->Find("splitTests") : std::nullopt;
    if (!tests || tests->IsNull()) {
        return;
    }
    // Absent or null tests give an empty map, but a value of another type throws and fails the
    // whole answer.
    if (!tests->IsObject()) {
        throw std::runtime_error("\"user\".\"splitTests\" is not an object");
    }
    tests->ForEachMember([&](const std::string& name, const json::Value& value) {
        // Lists and objects are kept as their JSON text and scalars as plain text, so a test value
        // "b" is stored without quotes.
        splitTests[name] = value.IsArray() || value.IsObject() ? value.Dump() : value.ToText();
    });
}

}  // namespace

HeartbeatRequest::HeartbeatRequest(const std::optional<std::vector<int>>& notTraceable,
                                   HeartbeatFacts facts)
    : GenericRequest("heartbeat", true, true, false), _appVersion(facts.appVersion) {
    if (notTraceable) {
        auto& codes = NotTraceableInternalErrorCodes();
        // Appended, so codes already in the list stay in force.
        codes.insert(codes.end(), notTraceable->begin(), notTraceable->end());
    }
    AddField("advertisingId", json::Value(false));
    AddField("version", json::Value(facts.appVersion.ToString()));
    AddField("configRevision", json::Value(facts.configRevision));
    AddField("lobby", json::Value("social"));
    AddField("screen", json::Value("splash"));
}

std::shared_ptr<HeartbeatResponse> HeartbeatRequest::FinalizeResponse(
    std::shared_ptr<HeartbeatResponse> response, const json::Value& object, const std::string&) {
    // This check has to come first: the split tests below are written through response->User,
    // which IsValid guarantees to be there. Returning null fails the call.
    if (!response->IsValid()) {
        foundation::Log::Error("The heartbeat answer names no user id",
                               foundation::LogChannel::Mapi);
        return nullptr;
    }
    ReadEvents(object, _appVersion, response->Events);
    ReadInventory(object, Path(), response->Inventory);
    ReadUnlockConfig(object, Path(), response->FeatureUnlockConfig);
    ReadSplitTests(object, response->User->SplitTests);
    return response;
}

}  // namespace core::network
