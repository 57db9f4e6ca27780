#pragma once
// SelectMark: the marker that slides under the selected tab (namespace
// features::profile::ProfileV2). Select tweens the marker's anchored x (axis 0) or y (other
// axis) to where the button stands in the marker's parent, seen through the camera of the
// marker's scene; selecting the button already marked does nothing.
//
//   mark.Select(tabButton.GetObject());
//
// Rules: main thread only. Without a scene camera the button's world point is mapped into
// the parent directly (one canvas in screen space).

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Camera;
}

namespace features::profile::ProfileV2 {

class SelectMark : public platform::engine::Component {
public:
    // --- Set in the scene
    double speed = 0.2;
    platform::tween::Ease ease = platform::tween::Ease::OutCubic;
    int axis = 0;

    void Select(platform::engine::Object& button);
    const platform::engine::Object* Selected() const { return _selectedButton.Get(); }

protected:
    void OnDestroy() override;

private:
    platform::ui::Camera* LayerCamera();

    platform::engine::Ref<platform::engine::Object> _selectedButton;
    platform::ui::Camera* _layerCamera = nullptr;
    bool _cameraLooked = false;
};

}  // namespace features::profile::ProfileV2
