#pragma once
// BoxItem: one chest of the payment box's list scene (namespace features::shop::PaymentBox):
// its icon ("paymentbox/sprites/mainlayer-" + type + "-inactive", "-normal" or "-openable"
// by status), its name, the lock (open chests), the progress bar (the active chest) and the
// open button (collectable chests); the info button turns it to its info face, which shows
// the first text of each info line.
//
//   item.Initialize(chest);     // faces: chest shown, info hidden
//   item.OpenInfo();            // both faces fade over 0.3 s; the chest face takes no touches
//
// Info lines. A line holding "Chips" whose first word reads as a 64-bit number shows that
// number as a short chip amount, a space and the second word ("25000 Chips" -> "25 K Chips").
// A chest with fewer lines than the item has info texts, or a line without text, leaves those
// texts empty.
//
// Rules: main thread only.

#include <optional>
#include <string>
#include <vector>

#include "features/shop/paymentbox/IListElement.h"
#include "features/shop/paymentbox/PaymentBoxData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class DefaultButton;
class ImageFX;
class ProgressBar;
}  // namespace ui

namespace features::shop::PaymentBox {

class BoxItem : public platform::engine::Component, public IListElement {
public:
    static constexpr const char* BoxIconPrefix = "paymentbox/sprites/mainlayer-";
    static constexpr double FadeSeconds = 0.3;

    // --- Set in the template
    platform::engine::Ref<foundation::SkinableImage> boxIcon;
    platform::engine::Ref<platform::ui::CanvasGroup> content;
    platform::engine::Ref<foundation::SkinableText> boxNameTxt;
    platform::engine::Ref<ui::DefaultButton> infoBtn;
    platform::engine::Ref<ui::DefaultButton> closeBtn;
    platform::engine::Ref<platform::engine::Object> lockIcon;
    platform::engine::Ref<platform::ui::CanvasGroup> infoViewCg;
    platform::engine::Ref<platform::ui::CanvasGroup> boxViewCg;
    platform::engine::Ref<ui::DefaultButton> openBtn;
    platform::engine::Ref<ui::ProgressBar> progressbar;
    std::vector<platform::engine::Ref<foundation::SkinableText>> info;

    // The text an info line shows (the chip rewrite above).
    static std::string InfoLineText(const std::string& line);

    void Initialize(const BoxData& box);
    void UpdateBoxItem(const BoxData& box);
    void UpdateView(BoxStatus status);
    void OpenInfo();
    void CloseInfo();
    void OnClickOpenBox();
    void OnDisplayedAnimation(double delay) override;

    const std::optional<BoxData>& Data() const { return _data; }
    platform::ui::CanvasGroup* CurrentView() const { return _currentView.Get(); }

private:
    void SwitchFace(platform::ui::CanvasGroup& target);

    platform::engine::Ref<platform::ui::CanvasGroup> _currentView;
    platform::engine::Ref<ui::ImageFX> _imageFx;
    std::optional<BoxData> _data;
    platform::engine::Subscription _info;
    platform::engine::Subscription _close;
    platform::engine::Subscription _open;
};

}  // namespace features::shop::PaymentBox
