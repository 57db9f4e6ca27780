#pragma once
// AllBoxesView: the payment box's grid of every chest, three a row, in a vertical scroll view
// (namespace features::shop::PaymentBox). AddChildren moves the chests into the grid, writes
// "paymentbox.chests" (one chest: "paymentbox.chest") with "amount", sizes the grid at the
// end of the frame and, one frame later, scrolls to the top and fades the viewport in.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
class ScrollRect;
}  // namespace platform::ui
namespace ui {
class LocalizedText;
}

namespace features::shop::PaymentBox {

class AllBoxesView : public platform::engine::Component {
public:
    static constexpr double FadeSeconds = 0.25;
    static constexpr int Columns = 3;

    // --- Set in the scene
    platform::engine::Ref<platform::ui::ScrollRect> scroll;
    platform::engine::Ref<platform::engine::Object> grid;
    platform::engine::Ref<ui::LocalizedText> boxesAmount;
    double boxHeight = 260;
    double extraSpacing = 40;

    void AddChildren(const std::vector<platform::engine::Object*>& objects);

protected:
    void Awake() override;

private:
    platform::ui::CanvasGroup* ViewPortOpacity();
    platform::engine::Routine Arrange(int count);

    platform::engine::Ref<platform::ui::CanvasGroup> _viewPortOpacity;
};

}  // namespace features::shop::PaymentBox
