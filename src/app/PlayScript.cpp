/*
 * Turns JSON text into a list of PlaySteps, and also builds single steps without any JSON input.
 * Load reads a file and hands its text to Parse, which calls ReadStep for each element; ReadStep
 * finds the step's kind, refuses options that kind does not take and fills the fields through the
 * small readers above it. Bad input in a step is thrown as a StepError, which Parse catches and
 * turns into the error text. No step is performed here, and of the names in a script only those of
 * keys are resolved.
 */
#include "app/PlayScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace app {
namespace {

using Json = nlohmann::json;

constexpr double kMaxSeconds = 1e6;

// Holds the reason alone; Parse puts the position in front, as in "step 2: a step is a JSON
// object".
struct StepError {
    std::string why;
};

// Accepts 0 to 1000000, both included. The type test must come first, because get<double> on a
// string throws a JSON library exception, and Parse catches only StepError.
bool IsSeconds(const Json& value) {
    return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0 &&
           value.get<double>() <= kMaxSeconds;
}

// The key must be present, since at throws the library's own exception for a missing one. ReadStep
// passes the kind's key, which it has already found.
std::string NonEmptyString(const Json& step, const char* key, const char* what) {
    const Json& value = step.at(key);
    if (!value.is_string() || value.get<std::string>().empty()) {
        throw StepError{std::string("\"") + key + "\" needs " + what};
    }
    return value.get<std::string>();
}

// {"scene": ...} | {"object": ...} | {"text": ...}, with the targets `allowed`.
void ReadTarget(PlayStep& step, const Json& target, const char* key, bool objectAllowed) {
    // Exactly one member is required, so {"scene": "App", "text": "Play"} is refused instead of
    // one of the two being picked.
    if (!target.is_object() || target.size() != 1) {
        throw StepError{std::string("\"") + key + "\" needs one of " +
                        (objectAllowed ? "{\"scene\"}, {\"object\"} or {\"text\"}"
                                       : "{\"scene\"} or {\"text\"}")};
    }
    // The member itself, not a binding to a temporary iterator of items().
    const auto member = target.begin();
    const std::string& name = member.key();
    const Json& value = member.value();
    static const std::map<std::string, PlayStep::Target> targets = {
        {"scene", PlayStep::Target::Scene},
        {"object", PlayStep::Target::Object},
        {"text", PlayStep::Target::Text}};
    const auto it = targets.find(name);
    // Where objects are not allowed, "object" is refused just like an unknown name: {"expect":
    // {"object": "Play"}} gives "expect" cannot wait for "object".
    if (it == targets.end() || (!objectAllowed && it->second == PlayStep::Target::Object)) {
        throw StepError{std::string("\"") + key + "\" cannot wait for \"" + name + "\""};
    }
    if (!value.is_string() || value.get<std::string>().empty()) {
        throw StepError{std::string("\"") + key + "\": \"" + name + "\" needs a text"};
    }
    step.target = it->second;
    step.value = value.get<std::string>();
}

double Timeout(const Json& step) {
    if (!step.contains("timeout")) {
        return PlayScript::kDefaultTimeout;
    }
    const Json& value = step.at("timeout");
    // IsSeconds lets 0 through, so the second test is what excludes it.
    if (!IsSeconds(value) || value.get<double>() <= 0) {
        throw StepError{"\"timeout\" needs a positive number of seconds"};
    }
    return value.get<double>();
}

// "LeftAlt+F+4": each name one of the keys the platform reads.
std::vector<platform::input::Key> Keys(const std::string& chord) {
    std::vector<platform::input::Key> keys;
    std::size_t start = 0;
    // With <= a trailing "+" yields one last empty name, which is looked up like the others and
    // not silently dropped.
    while (start <= chord.size()) {
        // find returns npos when no "+" is left, and min turns that into the end of the text.
        // "LeftAlt+F" has size 9: the names are cut at 0 to 7 and 8 to 9, then start becomes 10
        // and the loop ends.
        const std::size_t end = std::min(chord.find('+', start), chord.size());
        const std::string name = chord.substr(start, end - start);
        const auto key = platform::input::KeyNamed(name);
        if (!key) {
            throw StepError{
                "\"key\" does not know \"" + name +
                "\" (LeftAlt, RightAlt, LeftControl, LeftShift, Escape, Return, F, 4, Tab, "
                "UpArrow, DownArrow, KeypadEnter)"};
        }
        keys.push_back(*key);
        start = end + 1;
    }
    return keys;
}

std::optional<int> Index(const Json& json) {
    if (!json.contains("index")) {
        return std::nullopt;
    }
    const Json& index = json.at("index");
    constexpr int kMaxIndex = 9999;
    // Compared as long long, so 5000000000 meets the limit before the narrowing to int. A value
    // written as 2.0 is refused, because JSON holds it as a floating-point number.
    if (!index.is_number_integer() || index.get<long long>() < 0 ||
        index.get<long long>() > kMaxIndex) {
        throw StepError{"\"index\" needs a whole number from 0 to 9999"};
    }
    return static_cast<int>(index.get<long long>());
}

PlayStep ReadStep(const Json& json) {
    if (!json.is_object()) {
        throw StepError{"a step is a JSON object"};
    }
    // Each kind's key and the options it takes.
    static const std::map<std::string, std::set<std::string>> kinds = {
        {"wait", {}},
        {"waitFor", {"timeout"}},
        {"tap", {"timeout", "index"}},
        {"drag", {"by", "seconds", "timeout", "index"}},
        {"type", {}},
        {"key", {"seconds"}},
        {"screenshot", {}},
        {"expect", {}},
        {"list", {}}};
    // The kind is sought over all keys before any option is judged, because the object iterates in
    // sorted key order: in {"tap": "Play", "index": 1} the option "index" comes first.
    std::string kind;
    for (const auto& [key, value] : json.items()) {
        if (kinds.contains(key)) {
            if (!kind.empty()) {
                throw StepError{"one step has both \"" + kind + "\" and \"" + key + "\""};
            }
            kind = key;
        }
    }
    if (kind.empty()) {
        throw StepError{
            "unknown step (a step is one of wait, waitFor, tap, drag, type, key, "
            "screenshot, expect, list)"};
    }
    for (const auto& [key, value] : json.items()) {
        if (key != kind && !kinds.at(kind).contains(key)) {
            throw StepError{"\"" + kind + "\" takes no \"" + key + "\""};
        }
    }
    PlayStep step;
    // Written from the parsed value, so spacing and key order may differ from the script. The
    // parser has already refused invalid UTF-8, on which this dump would throw.
    step.text = json.dump();
    if (kind == "wait") {
        if (!IsSeconds(json.at("wait"))) {
            throw StepError{"\"wait\" needs a number of seconds, 0 or more"};
        }
        step.kind = PlayStep::Kind::Wait;
        step.seconds = json.at("wait").get<double>();
    } else if (kind == "waitFor") {
        step.kind = PlayStep::Kind::WaitFor;
        ReadTarget(step, json.at("waitFor"), "waitFor", true);
        step.timeout = Timeout(json);
    } else if (kind == "tap") {
        step.kind = PlayStep::Kind::Tap;
        step.value = NonEmptyString(json, "tap", "a name or path");
        step.timeout = Timeout(json);
        step.index = Index(json);
    } else if (kind == "drag") {
        step.kind = PlayStep::Kind::Drag;
        step.value = NonEmptyString(json, "drag", "a name or path");
        step.index = Index(json);
        // A missing "by" becomes null here, so the array test below reports it with the same
        // message as a malformed one. Negative and zero distances pass.
        const Json by = json.value("by", Json());
        if (!by.is_array() || by.size() != 2 || !by[0].is_number() || !by[1].is_number() ||
            !std::isfinite(by[0].get<double>()) || !std::isfinite(by[1].get<double>())) {
            throw StepError{"\"drag\" needs \"by\": [DX, DY] in screen pixels"};
        }
        step.by = {by[0].get<double>(), by[1].get<double>()};
        // The default stands unless a valid "seconds" replaces it; 0 is accepted there, unlike for
        // "timeout".
        step.seconds = PlayScript::kDefaultDragSeconds;
        if (json.contains("seconds")) {
            if (!IsSeconds(json.at("seconds"))) {
                throw StepError{"\"seconds\" needs a number of seconds, 0 or more"};
            }
            step.seconds = json.at("seconds").get<double>();
        }
        step.timeout = Timeout(json);
    } else if (kind == "type") {
        // An empty text is accepted, unlike the values that go through NonEmptyString.
        if (!json.at("type").is_string()) {
            throw StepError{"\"type\" needs a text"};
        }
        step.kind = PlayStep::Kind::Type;
        step.value = json.at("type").get<std::string>();
    } else if (kind == "key") {
        step.kind = PlayStep::Kind::Key;
        step.keys = Keys(NonEmptyString(json, "key", "key names joined by \"+\""));
        step.seconds = PlayScript::kDefaultKeySeconds;
        if (json.contains("seconds")) {
            if (!IsSeconds(json.at("seconds"))) {
                throw StepError{"\"seconds\" needs a number of seconds, 0 or more"};
            }
            step.seconds = json.at("seconds").get<double>();
        }
    } else if (kind == "screenshot") {
        step.kind = PlayStep::Kind::Screenshot;
        step.value = NonEmptyString(json, "screenshot", "a file name");
    } else if (kind == "list") {
        // Both tests count: empty() is also true for null and for [], which is_object refuses.
        if (!json.at("list").is_object() || !json.at("list").empty()) {
            throw StepError{"\"list\" takes an empty object: {\"list\": {}}"};
        }
        step.kind = PlayStep::Kind::List;
    } else {
        // Only "expect" is left at this point. A kind added to the table without its own branch
        // would end up here, and json.at("expect") would throw.
        step.kind = PlayStep::Kind::Expect;
        ReadTarget(step, json.at("expect"), "expect", false);
    }
    return step;
}

}  // namespace

PlayScript::Parsed PlayScript::Parse(std::string_view text) {
    Parsed parsed;
    // With exceptions switched off, malformed text yields a discarded value instead of a throw.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        parsed.error = "not JSON";
        return parsed;
    }
    if (!json.is_array()) {
        parsed.error = "not a JSON list of steps";
        return parsed;
    }
    // An empty list skips the loop and gives no steps and no error.
    for (std::size_t i = 0; i < json.size(); ++i) {
        try {
            parsed.steps.push_back(ReadStep(json[i]));
        } catch (const StepError& error) {
            // Steps already read are dropped, so a result with an error never carries the
            // beginning of a script. Positions count from 1: a failure at i = 2 reads "step 3:
            // ...".
            parsed.steps.clear();
            parsed.error = "step " + std::to_string(i + 1) + ": " + error.why;
            return parsed;
        }
    }
    return parsed;
}

PlayScript::Parsed PlayScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Parsed parsed;
        parsed.error = "cannot be read";
        return parsed;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file opens normally and is then refused by Parse as "not JSON".
    return Parse(text.str());
}

// Bypasses ReadStep, so an empty name is not refused here. value keeps the argument's own bytes;
// only the displayed text has replacements.
PlayStep PlayScript::Tap(const std::string& nameOrPath) {
    PlayStep step;
    step.kind = PlayStep::Kind::Tap;
    step.value = nameOrPath;
    step.timeout = kDefaultTimeout;
    // A command-line argument may be any bytes: bad UTF-8 shows as U+FFFD.
    step.text = Json{{"tap", nameOrPath}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    return step;
}

PlayStep PlayScript::Screenshot(const std::filesystem::path& file) {
    PlayStep step;
    step.kind = PlayStep::Kind::Screenshot;
    step.value = file.string();
    step.text =
        Json{{"screenshot", step.value}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    return step;
}

PlayStep PlayScript::List() {
    PlayStep step;
    step.kind = PlayStep::Kind::List;
    // The text is fixed ASCII, so this dump needs no replacing error handler.
    step.text = Json{{"list", Json::object()}}.dump();
    return step;
}

}  // namespace app
