#include "app/Main.h"

#include <string>

#include "foundation/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "services/frameworks/FrameworkManager.h"

namespace app {

std::shared_ptr<platform::engine::SceneOperation> Main::Boot(platform::engine::Loop& loop) {
    return loop.Scenes().LoadAdditive(std::string(BootSceneName));
}

void Main::Awake() {
    if (auto* running = Instance(); running && running != this) {
        platform::engine::Object::Destroy(GetObject());
        return;
    }
    services::frameworks::FrameworkManager::Instance().InitBugsnag();
    _instance = this;
    Load();
}

void Main::OnDestroy() {
    if (Instance() == this) {
        _instance = nullptr;
    }
}

void Main::Load() {
    platform::engine::Loop::Current()->Scenes().LoadAdditive(std::string(AppSceneName));
}

void Main::Reload() {
    auto& scenes = platform::engine::Loop::Current()->Scenes();
    auto* appScene = scenes.Find(AppSceneName);
    if (!appScene) {
        foundation::Log::Error("App scene already unloaded");
        Load();
        return;
    }
    platform::engine::Ref<Main> self(this);
    // Assets are reference counted by the content system: what the old scene held is freed
    // with it, so the next load starts from what is still in use.
    scenes.Unload(*appScene)->Completed.Subscribe([self](platform::engine::SceneOperation&) {
        if (auto* main = self.Get()) {
            main->Load();
        }
    });
}

}  // namespace app
