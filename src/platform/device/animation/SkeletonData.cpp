/*
 * Turns JSON text into an immutable set of named animations with timed events. Load reads a file
 * whole and hands it to Parse, which checks each member before converting it and fills an object
 * that is still private to the call. The first bad member ends the parse through Refuse, and the
 * half-filled object goes with it, so callers get a complete skeleton or nullptr. Find and
 * AnimationNames then only read the finished map.
 */
#include "platform/device/animation/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/engine/PlatformLog.h"

namespace platform::device {
namespace {

using nlohmann::json;

std::shared_ptr<const SkeletonData> Refuse(const std::string& reason) {
    engine::PlatformLog::Write(engine::LogLevel::Error, "Skeleton data refused: " + reason);
    return nullptr;
}

// Has to pass before get<double>() is called on a member, because nlohmann throws on a conversion
// from the wrong type. Integers count too, so a duration written as 2 is read as 2.0.
bool IsNumber(const json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check turns into a refusal.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        return Refuse("not a JSON object");
    }
    // Made non-const so that the fields can be filled here; the return converts it to a pointer to
    // const.
    auto data = std::make_shared<SkeletonData>();
    if (const auto name = doc.find("skeleton"); name != doc.end()) {
        if (!name->is_string()) {
            return Refuse("\"skeleton\" must be a text");
        }
        data->_name = name->get<std::string>();
    }
    const auto animations = doc.find("animations");
    if (animations == doc.end() || !animations->is_object()) {
        return Refuse("\"animations\" must be an object");
    }
    for (const auto& [name, entry] : animations->items()) {
        if (name.empty()) {
            return Refuse("an animation without a name");
        }
        if (!entry.is_object() || !entry.contains("duration") || !IsNumber(entry["duration"]) ||
            entry["duration"].get<double>() < 0) {
            return Refuse("animation \"" + name + "\" needs a duration of at least 0");
        }
        SkeletonAnimationData animation;
        animation.name = name;
        animation.duration = entry["duration"].get<double>();
        if (const auto events = entry.find("events"); events != entry.end()) {
            if (!events->is_array()) {
                return Refuse("the events of \"" + name + "\" must be a list");
            }
            for (const auto& e : *events) {
                const bool named = e.is_object() && e.contains("name") && e["name"].is_string() &&
                                   !e["name"].get<std::string>().empty();
                // The order of the tests matters: named is false for an entry that is not an
                // object, which stops the lookups after it. Both ends of the range are allowed, so
                // with a duration of 1.5 a time of 1.5 passes and 1.6 refuses the whole file.
                if (!named || !e.contains("time") || !IsNumber(e["time"]) ||
                    e["time"].get<double>() < 0 || e["time"].get<double>() > animation.duration) {
                    return Refuse("an event of \"" + name +
                                  "\" needs a name and a time within the animation");
                }
                SkeletonEvent event;
                event.name = e["name"].get<std::string>();
                event.time = e["time"].get<double>();
                if (e.contains("int")) {
                    // Goes by how the number is written: 1 is accepted, while 1.0 parses as a
                    // floating-point value and is refused.
                    if (!e["int"].is_number_integer()) {
                        return Refuse("event \"" + event.name +
                                      "\": \"int\" must be a whole number");
                    }
                    event.intValue = e["int"].get<int>();
                }
                if (e.contains("float")) {
                    if (!IsNumber(e["float"])) {
                        return Refuse("event \"" + event.name + "\": \"float\" must be a number");
                    }
                    event.floatValue = e["float"].get<double>();
                }
                if (e.contains("string")) {
                    if (!e["string"].is_string()) {
                        return Refuse("event \"" + event.name + "\": \"string\" must be a text");
                    }
                    event.stringValue = e["string"].get<std::string>();
                }
                animation.events.push_back(std::move(event));
            }
            // The file may list events in any order. A stable sort keeps events with equal times
            // in file order, so times 0.5, 0.2, 0.5 become 0.2 and then the two 0.5 events as they
            // were written.
            std::stable_sort(animation.events.begin(), animation.events.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
        }
        data->_animations.emplace(name, std::move(animation));
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Refuse("cannot read " + file.string());
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. An empty file gives an empty text, which Parse refuses.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text);
}

// The pointer leads into the map, so it is valid only while the caller keeps the SkeletonData
// alive. An unknown name gives nullptr without a log line.
const SkeletonAnimationData* SkeletonData::Find(std::string_view animation) const {
    const auto it = _animations.find(animation);
    return it == _animations.end() ? nullptr : &it->second;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    // The map's order makes the result sorted by name, whatever the order in the file.
    for (const auto& [name, animation] : _animations) {
        names.push_back(name);
    }
    return names;
}

}  // namespace platform::device
