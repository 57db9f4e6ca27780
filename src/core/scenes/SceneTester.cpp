/*
 * Runs the scene the tester sits in through a chain of one-time waits: the end of the start-up,
 * then the scene loader's images, then the controller's initialisation. Each wait is held in a
 * subscription member that is reset when its event arrives, and a wait that is not needed is
 * skipped. Without a start-up service, a controller or a running manager the chain stops with a
 * warning.
 */
#include "core/scenes/SceneTester.h"

#include <optional>

#include "core/scenes/DevBarScene.h"
#include "core/scenes/IBaseScene.h"
#include "core/scenes/SceneController.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

namespace core::scenes {

namespace {

template <class T>
T* FirstInScene(const platform::engine::Component& component) {
    auto* scene = component.GetObject().GetScene();
    if (!scene) {
        return nullptr;
    }
    auto found = scene->FindComponents<T>(true);
    return found.empty() ? nullptr : found.front();
}

// Inactive testers and the asking one are counted too, so a lone tester gives 1 and Awake's limit
// of 2 means there is another.
std::size_t LoadedTesters() {
    std::size_t count = 0;
    for (auto* scene : platform::engine::Loop::Current()->Scenes().LoadedScenes()) {
        count += scene->FindComponents<SceneTester>(true).size();
    }
    return count;
}

}  // namespace

void SceneTester::Awake() {
    const auto& bootObjectExists = DevBarScene::Services().bootObjectExists;
    if ((bootObjectExists && bootObjectExists()) || LoadedTesters() >= 2) {
        platform::engine::Object::Destroy(GetObject());
    }
}

void SceneTester::Start() {
    const auto& subscribe = ScenesManager::Services().subscribeAppStartupFinished;
    if (!subscribe) {
        foundation::Log::Warning("Scene tester: nothing reports the end of the start-up",
                                 foundation::LogChannel::Overlay);
        return;
    }
    // The tester may be destroyed before the start-up ends, so the callback holds a Ref and checks
    // it instead of capturing this.
    platform::engine::Ref<SceneTester> self(this);
    _startup = subscribe([self] {
        if (auto* tester = self.Get()) {
            tester->OnStartupFinished();
        }
    });
}

void SceneTester::OnStartupFinished() {
    _startup.Reset();
    auto* loader = FirstInScene<SceneLoader>(*this);
    // With no loader, or with images already loaded, there is no event left to wait for, so
    // initialisation follows directly.
    if (!loader || loader->ActiveSkinablesPreloaded()) {
        InitializeScene();
        return;
    }
    platform::engine::Ref<SceneTester> self(this);
    _imagesLoaded = loader->ActiveSkinablesLoaded.SubscribeScoped([self] {
        if (auto* tester = self.Get()) {
            tester->_imagesLoaded.Reset();
            tester->InitializeScene();
        }
    });
}

void SceneTester::InitializeScene() {
    auto* controller = FirstInScene<SceneController>(*this);
    auto* manager = ScenesManager::Running();
    if (!controller || !manager) {
        foundation::Log::Warning("Scene tester: no scene controller or scene manager to start",
                                 foundation::LogChannel::Overlay);
        return;
    }
    controller->InitializeInternal(*manager, std::nullopt);
    // Activate comes after InitializeInternal, so a base scene is shown with its controller
    // already initialised.
    if (auto* baseScene = dynamic_cast<IBaseScene*>(controller)) {
        baseScene->Activate();
    }
}

}  // namespace core::scenes
