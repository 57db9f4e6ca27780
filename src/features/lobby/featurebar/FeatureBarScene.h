#pragma once
// FeatureBarScene: the controller of the overlay "featurebar/Scenes/FeatureBarScene"
// (namespace features::lobby): the grid of every feature's Feature teaser, with the big-teaser
// area on top while a big teaser exists, sortable by alerts.
//
//   auto& bar = skeleton.root->AddComponent<FeatureBarScene>();   // set in the scene:
//   bar.teaserList = &grid;  bar.bigTeaser = &bigArea;  ...
//   bar.SortByNotification();                                     // bound to a control
//
// When it opens, the big-teaser list for the screen's shape is switched on (phone-shaped:
// phoneBigTeaserList, else tabletBigTeaserList), the grid slides in, and the layout follows
// every teaser added or removed. Layout: with at least one enabled feature offering a Big list
// the big area shows, the grid has two rows and sits under the two-line container after its
// separator; without one it has three rows under the three-line container. The teasers asked
// for to count the big ones are dropped at once.
//
// Rules: main thread only. The subscriptions end with the scene.

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace core::feature {
class BaseTeaserable;
}

namespace features::lobby {

class FeatureTeaserList;

class FeatureBarScene : public core::scenes::SceneController {
public:
    static constexpr int TwoLineRows = 2;
    static constexpr int ThreeLineRows = 3;

    // --- Set in the scene
    platform::engine::Ref<FeatureTeaserList> teaserList;
    platform::engine::Ref<platform::engine::Object> phoneBigTeaserList;
    platform::engine::Ref<platform::engine::Object> tabletBigTeaserList;
    platform::engine::Ref<platform::engine::Object> bigTeaser;
    platform::engine::Ref<platform::engine::Object> twoLineSeparator;
    platform::engine::Ref<platform::engine::Object> threeLineSeparator;
    platform::engine::Ref<platform::engine::Object> twoLineContainer;
    platform::engine::Ref<platform::engine::Object> threeLineContainer;
    platform::engine::Ref<platform::engine::Object> scrollContent;

    void UpdateLayout();
    void SortByNotification();
    void SortByDefault();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _added;
    platform::engine::Subscription _removed;
};

}  // namespace features::lobby
