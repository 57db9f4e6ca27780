#pragma once
// SkeletonData: what the skeletal-animation stand-in knows of a skeleton: its animations, each
// with a duration and the events it fires at given times. It is read from a small JSON data
// file of the content:
//
//   {"skeleton": "chest",
//    "animations": {
//      "k2-ani01": {"duration": 1.5,
//                   "events": [{"name": "open", "time": 0.5, "int": 1, "float": 0.5,
//                               "string": "lid"}]},
//      "k2_ani02": {"duration": 2}}}
//
//   auto data = SkeletonData::Load(path);        // nullptr and a log line when not valid
//   data->Find("k2-ani01")->duration;            // 1.5
//
// Checks: "animations" is an object of non-empty names; each duration is a number of at least
// 0; "events" (optional) is a list whose entries have a non-empty "name" and a "time" between 0
// and the duration; "int", "float" and "string" are optional. Anything else refuses the whole
// file with "Skeleton data refused: <reason>".
//
// Rules: immutable once made; share it through std::shared_ptr.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::device {

struct SkeletonEvent {
    std::string name;
    double time = 0;
    int intValue = 0;
    double floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    double duration = 0;
    std::vector<SkeletonEvent> events;  // by time
};

class SkeletonData {
public:
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json);
    static std::shared_ptr<const SkeletonData> Load(const std::filesystem::path& file);

    const std::string& Name() const { return _name; }
    const SkeletonAnimationData* Find(std::string_view animation) const;
    std::vector<std::string> AnimationNames() const;

private:
    std::string _name;
    std::map<std::string, SkeletonAnimationData, std::less<>> _animations;
};

}  // namespace platform::device
