/*
 * Builds the bodies of the two extra-bets calls and adjusts their answers before they are read.
 * PreParseRawJson sends the raw text through EmptyDataAsObject, so both requests share one
 * rewrite.
 */
#include "features/lobby/extrabets/ExtraBetsRequests.h"

#include <exception>
#include <utility>

#include "foundation/json/JsonValue.h"

namespace features::lobby::ExtraBets {

namespace json = foundation::json;

EventRequest::EventRequest(std::string path) : GenericRequest(std::move(path), true, true, false) {}

// Turns {"data":[],"n":1} into {"data":{},"n":1}. An array with entries, such as {"data":[1]}, and
// a "data" deeper in the answer stay as they are.
std::string EventRequest::EmptyDataAsObject(std::string text) {
    json::Value answer;
    try {
        answer = json::Value::Parse(text);
    } catch (const std::exception&) {
        // The normal read reports the broken answer.
        return text;
    }
    if (!answer.IsObject()) {
        return text;
    }
    bool changed = false;
    for (const auto& key : answer.Keys()) {
        if (json::Value member = answer[key];
            (key == "data" || key == "Data") && member.IsArray() && member.Size() == 0) {
            answer.Set(key, json::Value::Object());
            changed = true;
        }
    }
    // Dumped only after a change, so other answers keep their exact original text.
    return changed ? answer.Dump() : text;
}

std::string EventRequest::PreParseRawJson(std::string text) {
    return EmptyDataAsObject(std::move(text));
}

GetRequest::GetRequest(const std::string& gameSlug) : EventRequest(std::string(kPath)) {
    AddField("gameSlug", json::Value(gameSlug));
}

SetSettingsRequest::SetSettingsRequest(std::int64_t betSize, bool isActive,
                                       const std::string& gameSlug)
    : EventRequest(std::string(kPath)) {
    AddField("betSize", json::Value(betSize));
    AddField("isActive", json::Value(isActive));
    AddField("gameSlug", json::Value(gameSlug));
}

}  // namespace features::lobby::ExtraBets
