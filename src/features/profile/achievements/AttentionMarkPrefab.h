#pragma once
// AttentionMarkPrefab: the red dot that tells the player something waits (namespace
// features::profile::Achievements). It shows or hides its icon and remembers the last value
// it was asked to show.
//
//   mark.ShowAttention(achievement->HasOpenRewards());
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}

namespace features::profile::Achievements {

class AttentionMarkPrefab : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<foundation::SkinableImage> icon;

    void ShowAttention(bool value);
    bool GetValue() const { return _value; }
    // Whether the icon is shown now.
    bool GetActiveState() const;

private:
    bool _value = false;
};

}  // namespace features::profile::Achievements
