#pragma once
// AssetPreloader: sits on the root object of a scene and keeps the scene's content hidden
// until the skin content of everything visible has loaded (namespace foundation). The scene
// loader of the scene framework derives from it.
//
//   Object& root = scene.CreateObject("Shop");
//   root.AddComponent<AssetPreloader>();          // first, so it wakes before the content
//   Object& content = Object::Create("Content", &root);
//   ...skinable images and texts under content...
//
// When it wakes (the creation hook, Awake; a derived class may replace it) it collects every
// skinable of its scene, splits them into visible (active in the hierarchy at that moment)
// and hidden ones, deactivates its direct children, loads the visible ones, shows the
// children again (AwakeOnLoaded), raises ActiveSkinablesLoaded one frame later and then loads
// the hidden ones. Log lines on "asset-manager":
//   Skinables in Scene '<scene>': Active: <n>, Inactive: <m>
//   Active Skinables in Scene '<scene>' preloaded!
//   Inactive Skinables in Scene '<scene>' preloaded!
// A preloader destroyed meanwhile stops at its next step with
//   Active Skinables in Scene '<scene>' was destroyed  after await PreloadSkinables!
//   Active Skinables in Scene '<scene>' was destroyed after await tasks!
// and raises nothing.
//
// PreloadSkinables starts the load of every given skinable that is not loading (one already
// loading is waited for, not restarted), checks every frame (the first check at once) which
// have finished, and calls back with true when none reports an error. A skinable destroyed
// while it is waited for counts as finished without error.
//
// Rules: main thread only; the waits resume on later frames.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}

namespace foundation {

class ISkinable;

class AssetPreloader : public platform::engine::Component {
public:
    using OnComplete = std::function<void(bool noError)>;

    // --- Set in the scene
    // Whether the direct children are shown again once the visible skinables have finished.
    bool AwakeOnLoaded = true;

    // Raised once, one frame after the visible skinables have finished.
    platform::engine::Event<> ActiveSkinablesLoaded;

    bool ActiveSkinablesPreloaded() const { return _activeSkinablesPreloaded; }
    bool InactiveSkinablesPreloaded() const { return _inactiveSkinablesPreloaded; }
    bool IsDestroyed() const { return _isDestroyed; }

    // The scene's preload; runs over frames, nobody awaits it. The creation hook starts it.
    void PreloadSkinablesInSceneAsync();

    // Every direct child of this object becomes active / inactive.
    void EnableChildren();
    void DisableChildren();

    static platform::engine::Task<void> PreloadSkinables(std::vector<ISkinable*> skinables,
                                                         bool sendDownloadEvent,
                                                         OnComplete onComplete = {});
    // The skinables on the object and below it (hidden ones only when asked).
    static platform::engine::Task<void> PreloadChildren(platform::engine::Object& object,
                                                        bool includeInactive,
                                                        bool sendDownloadEvent,
                                                        OnComplete onComplete = {});

protected:
    // The creation hook: starts PreloadSkinablesInSceneAsync.
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> PreloadScene();

    bool _activeSkinablesPreloaded = false;
    bool _inactiveSkinablesPreloaded = false;
    bool _isDestroyed = false;
};

}  // namespace foundation
