#pragma once
// Bubble: a small info text that pops open, stays appearanceDuration seconds and closes
// again (namespace features::progression::BoosterInventoryV2). While closed it takes no taps.
//
// Rules: main thread only. Open is ignored while open or for an empty text.

#include <string>

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class CanvasGroup;
}

namespace features::progression::BoosterInventoryV2 {

class Bubble : public platform::engine::Component {
public:
    // --- Set in the content
    foundation::SkinableText* descriptionTxt = nullptr;
    double animationSpeed = 0.25;
    platform::tween::Ease animationEase = platform::tween::Ease::OutBack;
    double appearanceDuration = 3;
    double width = 400;

    void Open(const std::string& text);
    void Close();
    void OpenImmediately();
    void CloseImmediately();
    bool IsOpen() const { return _isOpen; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::ui::CanvasGroup& Group();
    void SetTouchable(bool touchable);
    void Animate(double scale, double alpha, bool closeAfter);

    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    bool _isOpen = false;
};

}  // namespace features::progression::BoosterInventoryV2
