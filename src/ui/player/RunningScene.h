#pragma once
// The scene handle, or its scene, at an address of the running scenes manager (null without).

#include <string_view>

namespace platform::engine {
class Scene;
}

namespace core::scenes {
class SceneHandle;
}

namespace ui::player {

const core::scenes::SceneHandle* RunningHandle(std::string_view address);
platform::engine::Scene* RunningScene(std::string_view address);

}  // namespace ui::player
