#pragma once
// Main: the component of the boot scene, the first scene the program opens (namespace app). It
// starts the crash reporter, loads the scene "App" on top of the boot scene, and is the one that
// unloads and loads "App" again when the program reloads itself.
//
//   auto boot = Main::Boot(loop);        // the launcher; Main wakes and loads "App"
//   Main::Instance()->Reload();          // App::Reload, once every scene is unloaded
//
// Rules: main thread only. One Main at a time: a second one destroys itself at once. It
// lives as long as the boot scene.

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Loop;
class SceneOperation;
}  // namespace platform::engine

namespace app {

class Main : public platform::engine::Component {
public:
    static constexpr std::string_view BootSceneName = "Boot";
    static constexpr std::string_view AppSceneName = "App";

    static Main* Instance() { return _instance.Get(); }
    // Opens the boot scene.
    static std::shared_ptr<platform::engine::SceneOperation> Boot(platform::engine::Loop& loop);

    // Loads the scene "App" additively.
    void Load();
    // Unloads "App" with everything in it, then loads it again.
    void Reload();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline platform::engine::Ref<Main> _instance;
};

}  // namespace app
