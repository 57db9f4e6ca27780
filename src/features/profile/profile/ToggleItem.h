#pragma once
// ToggleItem: a button of a picker's list that is on or off (namespace
// features::profile::ProfileV2); its "on" mark shows exactly while it is on.
//
//   item.Initialize("Female", false);
//   item.Select();                        // the mark shows
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace platform::engine {
class Object;
}

namespace features::profile::ProfileV2 {

class ToggleItem : public ui::DefaultButton {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> labelTxt;
    platform::engine::Ref<platform::engine::Object> toggleOn;

    void Initialize(const std::string& label, bool selected);
    virtual void Select();
    void Unselect();
    void UpdateToggle();
    bool IsSelected() const { return _selected; }

protected:
    bool _selected = false;
};

}  // namespace features::profile::ProfileV2
