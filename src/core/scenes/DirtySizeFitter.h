#pragma once
// DirtySizeFitter: grows its rectangle by the size of another one (namespace core::scenes),
// for panels that expand by a part that comes and goes.
//
//   auto& fitter = entry.AddComponent<DirtySizeFitter>();
//   fitter.sizeToAdd = &details.GetComponent...;   // set in the template
//   fitter.SetAddY(false);                          // collapsed: back to the start size
//
// The start size is the rectangle's size when the component wakes; the target is the start
// size plus the width (addX) and the height (addY) of sizeToAdd, applied when the component
// starts, whenever it is enabled and whenever AddX or AddY is set, and only when it differs.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Rect.h"

namespace platform::ui {
class RectTransform;
}

namespace core::scenes {

class DirtySizeFitter : public platform::engine::Component {
public:
    // --- Set in the scene template
    platform::engine::Ref<platform::engine::Object> sizeToAdd;
    bool addX = false;
    bool addY = true;

    bool AddX() const { return addX; }
    void SetAddX(bool value);
    bool AddY() const { return addY; }
    void SetAddY(bool value);

    void CalculateSize();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    platform::ui::RectTransform* Rect();

    platform::ui::Vector2 _startSize;
    platform::ui::RectTransform* _rect = nullptr;
};

}  // namespace core::scenes
