#pragma once
// ObjectTutorial: marks a scene element that the tutorial story points at once (namespace ui).
// The content sets the overlay's template, the settings-store key and the tap actions; the
// tutorial service shows the overlay (installed by its registration through SetServices).
//
//   auto& tutorial = deleteButton.AddComponent<ObjectTutorial>();   // set in the content:
//   tutorial.tutorialPrefabAddress = "tutorialstory/prefabs/SupportDelete";
//   tutorial.playerPrefsKey = "tutorial-support-delete";
//   tutorial.autoExecute = true;
//   tutorial.onTap.push_back([] { ... });
//
// Once per key: the key is stored false before the overlay is built, so a tutorial that fails
// to show, or an app stopped while it shows, does not come back. An empty key logs a warning and
// removes the component; a missing service logs an error and leaves the key alone.
//
// Rules: main thread only.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace ui {

using TapActions = std::vector<std::function<void()>>;

struct TutorialData {
    std::string tutorialPrefabAddress;
    platform::engine::Ref<platform::engine::Object> highlightedObject;
    TapActions onTap;
    // Seconds before the copy of the element shows.
    float startDelay = 0;
};

class ObjectTutorial : public platform::engine::Component {
public:
    // The tutorial story's log channel.
    static constexpr const char* LogTag = "tutorial-story";

    struct Services {
        // The tutorial service lives (its feature is on the root object).
        std::function<bool()> available;
        std::function<void(TutorialData data)> show;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // --- Set in the content
    std::string tutorialPrefabAddress;
    bool autoExecute = false;
    std::string playerPrefsKey;
    float startDelay = 0;
    TapActions onTap;

    void Play();
    bool CanPlay() const;

protected:
    void Start() override;

private:
    void RunTutorial();
};

}  // namespace ui
