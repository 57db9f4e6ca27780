#pragma once
// DotItem: a level of the road without a milestone (namespace
// features::progression::LevelRoadmap): it wakes with the inactive background shown; Activate
// shows the active one instead (or back).
//
// Rules: main thread only.

#include <cstdint>

#include "platform/engine/Component.h"

namespace features::progression::LevelRoadmap {

class DotItem : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Object* activeBg = nullptr;
    platform::engine::Object* inactiveBg = nullptr;

    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t level) { _level = level; }
    void Activate(bool active);
    bool IsActivated() const { return _activated; }

protected:
    void Awake() override { Activate(false); }

private:
    std::int32_t _level = 0;
    bool _activated = false;
};

}  // namespace features::progression::LevelRoadmap
