/*
 * Builds a mixer from lists or from JSON and answers lookups on its groups and parameters. The
 * constructor fixes both sets; afterwards only parameter values change. Parse checks the whole
 * document into local lists first, then constructs the mixer and sets the values through SetFloat,
 * so a refused document never yields a partly built mixer. Groups are handed out as plain pointers
 * that the mixer owns.
 */
#include "platform/device/audio/AudioMixer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/PlatformLog.h"

namespace platform::device {

using engine::LogLevel;
using engine::PlatformLog;

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string path)
    : _mixer(&mixer), _path(std::move(path)) {
    // The name is what follows the last slash: "Master/Music" gives "Music", and a path without a
    // slash, such as "Master", is its own name.
    const auto slash = _path.rfind('/');
    _name = slash == std::string::npos ? _path : _path.substr(slash + 1);
}

AudioMixer::AudioMixer(std::string name, const std::vector<std::string>& groupPaths,
                       const std::vector<std::string>& exposedParameters)
    : _name(std::move(name)) {
    for (const auto& path : groupPaths) {
        // Each group is allocated on its own, so its address stays the same while the vector
        // grows. The group only stores the mixer's address here, which is fine while the mixer is
        // still under construction.
        _groups.push_back(std::make_unique<AudioMixerGroup>(*this, path));
    }
    for (const auto& parameter : exposedParameters) {
        // A name listed twice still makes one parameter, since emplace leaves an existing entry
        // alone.
        _parameters.emplace(parameter, 0.0f);
    }
}

std::unique_ptr<AudioMixer> AudioMixer::Parse(std::string_view json) {
    const auto refuse = [](const std::string& why) {
        PlatformLog::Write(LogLevel::Error, "Audio mixer data refused: " + why);
        return std::unique_ptr<AudioMixer>();
    };
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        return refuse("not a JSON object");
    }
    const auto name = doc.find("name");
    const auto groups = doc.find("groups");
    const auto parameters = doc.find("parameters");
    // The type is tested before get<std::string>(), which would throw on any other JSON type.
    if (name == doc.end() || !name->is_string() || name->get<std::string>().empty()) {
        return refuse("\"name\" must be a non-empty text");
    }
    if (groups == doc.end() || !groups->is_array()) {
        return refuse("\"groups\" must be a list of texts");
    }
    std::vector<std::string> paths;
    for (const auto& group : *groups) {
        if (!group.is_string() || group.get<std::string>().empty()) {
            return refuse("\"groups\" must be a list of non-empty texts");
        }
        paths.push_back(group.get<std::string>());
    }
    std::vector<std::pair<std::string, float>> values;
    // The member is optional: without it the mixer is built with no exposed parameters, while
    // "name" and "groups" are required.
    if (parameters != doc.end()) {
        if (!parameters->is_object()) {
            return refuse("\"parameters\" must map names to decibels");
        }
        for (const auto& [key, value] : parameters->items()) {
            if (!value.is_number() || !std::isfinite(value.get<double>())) {
                return refuse("parameter \"" + key + "\" must be a number of decibels");
            }
            values.emplace_back(key, value.get<float>());
        }
    }
    // SetFloat refuses names that are not exposed, so the keys have to reach the constructor
    // before any value can be set.
    std::vector<std::string> exposed;
    for (const auto& [key, value] : values) {
        exposed.push_back(key);
    }
    auto mixer = std::make_unique<AudioMixer>(name->get<std::string>(), paths, exposed);
    for (const auto& [key, value] : values) {
        mixer->SetFloat(key, value);
    }
    return mixer;
}

std::vector<AudioMixerGroup*> AudioMixer::Groups() const {
    std::vector<AudioMixerGroup*> groups;
    for (const auto& group : _groups) {
        groups.push_back(group.get());
    }
    return groups;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> found;
    for (const auto& group : _groups) {
        // This matches any part of the path, not just the name. With "Master", "Master/Music" and
        // "Master/SFX", searching "Master" finds all three and "Music" finds one. An empty subPath
        // matches every group, and no match gives an empty vector, so check before calling front()
        // on a name that may be absent.
        if (group->Path().find(subPath) != std::string::npos) {
            found.push_back(group.get());
        }
    }
    return found;
}

bool AudioMixer::HasParameter(std::string_view name) const {
    return _parameters.find(name) != _parameters.end();
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const auto it = _parameters.find(name);
    if (it == _parameters.end()) {
        return false;
    }
    value = it->second;
    return true;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const auto it = _parameters.find(name);
    // Tested before the value, so an unknown name returns false without a log line even when the
    // value is not finite.
    if (it == _parameters.end()) {
        return false;
    }
    if (!std::isfinite(value)) {
        PlatformLog::Write(LogLevel::Warning, "Audio mixer " + _name + ": refused a value for " +
                                                  std::string(name) + " that is not a number");
        return false;
    }
    it->second = value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const auto it = _parameters.find(name);
    if (it == _parameters.end()) {
        return false;
    }
    // Resets the value but keeps the entry; erasing it would make the parameter count as not
    // exposed.
    it->second = 0.0f;
    return true;
}

std::vector<std::string> AudioMixer::ParameterNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : _parameters) {
        names.push_back(name);
    }
    return names;
}

}  // namespace platform::device
