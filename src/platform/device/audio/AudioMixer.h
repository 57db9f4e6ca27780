#pragma once
// AudioMixer: a mixer asset with named groups and exposed parameters in decibels. Sources route
// their output to a group; code turns whole groups up and down through the exposed parameters
// (one volume parameter per group, named after it, is the usual set-up).
//
//   AudioMixer mixer("MasterMixer", {"Master", "Master/Music", "Master/SFX"}, {"Master", "Music"});
//   mixer.SetFloat("Music", -6.0);              // true: the parameter is exposed
//   float db = 0;
//   mixer.GetFloat("Music", db);                // db == -6
//   mixer.GetFloat("Reverb", db);               // false: not exposed, db unchanged
//   AudioMixerGroup* music = mixer.FindMatchingGroups("Music").front();
//
// Groups are given as paths from the root group ("Master/Music"); a group's name is the last
// part. FindMatchingGroups(subPath) answers, in declaration order, every group whose path
// contains subPath (exact, case-sensitive), so "Music" finds "Master/Music". An exposed
// parameter starts at 0 dB; ClearFloat puts it back there. Values are stored as given: a
// parameter that is not a finite number is refused (false, with a log line).
//
// A mixer can also be read from a small JSON data file (the mixer asset of the content):
//   {"name": "MasterMixer", "groups": ["Master", "Master/Music"],
//    "parameters": {"Master": 0, "Music": -3.5}}
// Parse checks every member and answers nullptr with a log line for anything else.
//
// Rules: main thread only. Groups live as long as their mixer; a mixer is not copyable so that
// group pointers stay valid.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::device {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string path);

    // The last part of the path: "Music" for "Master/Music".
    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    AudioMixer& Mixer() const { return *_mixer; }

private:
    AudioMixer* _mixer;
    std::string _path;
    std::string _name;
};

class AudioMixer {
public:
    AudioMixer(std::string name, const std::vector<std::string>& groupPaths,
               const std::vector<std::string>& exposedParameters);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Reads the JSON form above; nullptr (and a log line) when it is not valid.
    static std::unique_ptr<AudioMixer> Parse(std::string_view json);

    const std::string& Name() const { return _name; }

    // --- Groups
    std::vector<AudioMixerGroup*> Groups() const;
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

    // --- Exposed parameters, in decibels
    bool HasParameter(std::string_view name) const;
    // False (and `value` untouched) when the parameter is not exposed.
    bool GetFloat(std::string_view name, float& value) const;
    // False when the parameter is not exposed or the value is not finite.
    bool SetFloat(std::string_view name, float value);
    // Back to 0 dB. False when not exposed.
    bool ClearFloat(std::string_view name);
    // Sorted by name.
    std::vector<std::string> ParameterNames() const;

private:
    std::string _name;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, float, std::less<>> _parameters;
};

}  // namespace platform::device
