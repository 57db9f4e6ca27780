#pragma once
// TeaserSlot: one place in a scene that shows exactly one teaser (namespace features::lobby),
// chosen from the features of its entry in the priority configuration's bar-teaser list and
// chosen again whenever a teaser comes or goes anywhere and each time the slot is enabled.
//
//   auto& slot = object.AddComponent<TeaserSlot>();     // set in the scene:
//   slot.teaserType = TeaserType::Bar;
//   slot.SetPriorityBarTeaserSelect("PlayBarLeft");
//   slot.loaderPrefab = "common/prefabs/TeaserLoader";
//
// The choice (EvaluateTeaser), only while the slot is active in the hierarchy: the entry named
// priorityBarTeaserSelect (none: nothing, ever); candidates are its enabled features at their
// position, then with fillEvents every other enabled event of App::Features and with
// fillFeatures every other enabled feature, each at the number of candidates before it. A
// feature's remote priority (not -1) replaces its place, and then its remote slot priority for
// the play scene (while it is active) or for the lobby. The first candidate by place (equal
// places in no particular order) that offers a teaser of the slot's kind wins.
//
// Showing: a winner of the teaserable already shown changes nothing; another replaces the
// shown teaser (which is removed). A slot with a layout element takes part in its parent's
// layout exactly while it found a teaser; finding none keeps what it shows.
//
// Loading: the slot's children are destroyed, a loader "Loader:<namespace>" appears after
// 0.2 s unless the view arrived first, and the view, named after the teaserable's namespace,
// is stretched over the slot; a view without DefaultTeaser is still shown and logged on
// "eventsystem". A removed teaser's view and loader go.
//
// Rules: main thread only. The loader delay is a delayed action of the slot ("loader").

#include <memory>
#include <string>
#include <string_view>

#include "core/feature/TeaserType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace core::feature {
class BaseTeaserable;
}
namespace core::Teasers {
class Teaser;
}

namespace features::lobby {

class TeaserSlot : public platform::engine::Component {
public:
    static constexpr double LoaderDelay = 0.2;
    static constexpr std::string_view LoaderActionId = "loader";

    // --- Set in the scene
    // Object-template address of the loading placeholder; empty: no loader.
    std::string loaderPrefab;
    core::feature::TeaserType teaserType = core::feature::TeaserType::Bar;
    std::string priorityBarTeaserSelect;

    core::feature::TeaserType SelectedType() const { return teaserType; }
    const std::string& PriorityBarTeaserSelect() const { return priorityBarTeaserSelect; }
    void SetPriorityBarTeaserSelect(std::string name) { priorityBarTeaserSelect = std::move(name); }

    // The teaser shown (loading or loaded), or null.
    core::Teasers::Teaser* CurrentTeaser() const { return _currentTeaser.get(); }
    platform::engine::Object* View() const { return _view.Get(); }

    void EvaluateTeaser();
    void AddTeaser(const std::shared_ptr<core::Teasers::Teaser>& teaser);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnViewLoaded(const std::shared_ptr<core::Teasers::Teaser>& teaser,
                      platform::engine::Object& view);
    void OnTeaserRemoved(const core::Teasers::Teaser* teaser);
    void SetIgnoredByLayout(bool ignored);

    std::shared_ptr<core::Teasers::Teaser> _currentTeaser;
    std::string _name;
    platform::engine::Ref<platform::engine::Object> _view;
    platform::engine::Ref<platform::engine::Object> _loader;
    platform::engine::Subscription _teaserRemoved;
    platform::engine::Subscription _added;
    platform::engine::Subscription _removed;
};

}  // namespace features::lobby
