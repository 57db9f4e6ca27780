/*
 * Assembles the common popup frame in a fixed order: backdrop, window, title, the caller's
 * content, close button. Each later part draws over the earlier ones. PopupLook decides which
 * optional parts exist, and the returned frame points at what was made.
 */
#include "content/PopupKit.h"

#include "content/BoxButton.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/CloseButton.h"
#include "ui/LocalizedText.h"

namespace content {

using platform::engine::Object;

namespace {

constexpr platform::engine::Color BackdropColor{0, 0, 0, 0.7};
constexpr platform::engine::Color CloseColor{0.55, 0.2, 0.2, 1};

Object& AddWindow(Object& canvas, const PopupLook& look) {
    Object& window = AddBox(canvas, "Window", 0, 0, look.size.x, look.size.y, look.color);
    // A margin overrides the look's size. Stretching comes first because the offsets count from
    // the canvas edges: 40 moves the lower left corner in by 40 and the upper right by -40. A
    // margin of 0 still counts as set and fills the canvas.
    if (look.margin) {
        auto& rect = platform::ui::EnsureRect(window);
        rect.StretchToParent();
        rect.SetOffsetMin({*look.margin, *look.margin});
        rect.SetOffsetMax({-*look.margin, -*look.margin});
    }
    if (look.exitSeconds > 0) {
        AddExitScale(window, look.exitSeconds);
    }
    return window;
}

ui::CloseButton& AddClose(Object& window, const PopupCloseButton& close) {
    const auto [x, y] = close.position;
    const auto [width, height] = close.size;
    // Both branches give the same box and colour; they differ only in whether AddBoxButton makes
    // the button or the component is added to a plain box.
    ui::CloseButton& button =
        close.silent ? AddBoxButton<ui::CloseButton>(window, "CloseButton", x, y, width, height,
                                                     CloseColor, close.anchor)
                     : AddBox(window, "CloseButton", x, y, width, height, CloseColor, close.anchor)
                           .AddComponent<ui::CloseButton>();
    AddCloseMark(button.GetObject());
    return button;
}

}  // namespace

PopupFrame BuildPopup(Object& canvas, const PopupLook& look,
                      const std::function<void(Object& window)>& fill) {
    PopupFrame frame;
    frame.backdrop = &AddPanel(canvas, "Backdrop", BackdropColor);
    frame.window = &AddWindow(canvas, look);
    if (look.title) {
        auto& label = AddLabel(*frame.window, "Title", look.title->y, look.title->width,
                               look.title->fontSize);
        frame.title = &label.GetObject().AddComponent<ui::LocalizedText>();
        frame.title->translationSlug = look.title->slug;
    }
    // Calling an empty std::function throws, so a popup without content skips this step.
    if (fill) {
        fill(*frame.window);
    }
    if (look.close) {
        frame.close = &AddClose(*frame.window, *look.close);
    }
    return frame;
}

}  // namespace content
