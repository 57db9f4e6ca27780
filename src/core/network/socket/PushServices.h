#pragma once
// PushServices: what the main socket's built-in parsers need of the rest of the app: the
// player's data and the game catalogue they write to, the scene manager's popup call for
// level-ups, and the root object's component that hosts their delayed updates (a reload
// destroys it and with it every pending update).
//
// Rules: the sinks outlive the root object's timers; main thread only.

#include <functional>
#include <string>

#include "foundation/SceneParameter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace core::network {

class IGamesSink;
class IUserDataSink;

struct PushServices {
    IUserDataSink* userData = nullptr;
    IGamesSink* games = nullptr;
    // ScenesManager::ShowPopupScene(address, parameters).
    std::function<void(const std::string& address, foundation::SceneParameter parameters)>
        showPopupScene;
    platform::engine::Ref<platform::engine::Component> root;
};

}  // namespace core::network
