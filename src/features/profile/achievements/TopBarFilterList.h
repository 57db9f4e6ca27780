#pragma once
// TopBarFilterList: the chips of the active filters, in the controller's order (namespace
// features::profile::Achievements). Built when it starts and again on the feature's
// UpdateList, SwitchCategoryBySlug and the UI action FilterUpdate.
//
// Rules: main thread only.

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace features::profile::Achievements {

class TopBarFilterItem;

class TopBarFilterList : public platform::engine::Component {
public:
    using ChipBuilder = std::function<TopBarFilterItem&(platform::engine::Object& parent)>;

    // --- Set in the scene
    ChipBuilder topBarFilterItem;

    void Redraw();
    std::vector<TopBarFilterItem*> Chips() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<platform::engine::Ref<TopBarFilterItem>> _chips;
    platform::engine::Subscription _updateList;
    platform::engine::Subscription _switch;
    platform::engine::Subscription _action;
};

}  // namespace features::profile::Achievements
