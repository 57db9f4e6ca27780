#pragma once
// TutorialPrefab: the tutorial overlay's script (namespace screens::layers::TutorialStory):
// mascot, speech bubble and a fade over the whole overlay. A tap on the bubble or on the
// overlay's own button runs the close action given to Initialize.
//
//   overlay.Initialize(data, [] { ... close ... });   // transparent, on top, stretched
//   overlay.Show();                                   // fades in over 1 s
//
// Rules: main thread only.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui
namespace ui {
class DefaultButton;
class Popup;
struct TutorialData;
}  // namespace ui

namespace screens::layers::TutorialStory {

class DorrikCharacter;
class TutorialBubble;

class TutorialPrefab : public platform::engine::Component {
public:
    static constexpr double FadeSeconds = 1.0;

    // --- Set in the content
    DorrikCharacter* dorrik = nullptr;
    ui::Popup* bubble = nullptr;
    TutorialBubble* bubbleLayout = nullptr;
    platform::ui::CanvasGroup* fadeCanvas = nullptr;
    platform::ui::RectTransform* rectTransform = nullptr;

    void Initialize(const ui::TutorialData& data, std::function<void()> close);
    void Show();
    ui::DefaultButton* CloseButton();

protected:
    void OnDestroy() override;

private:
    ui::DefaultButton* _closeButton = nullptr;
    bool _closeButtonLookedUp = false;
    platform::tween::TweenHandle _fade;
};

}  // namespace screens::layers::TutorialStory
