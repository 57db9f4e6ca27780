/*
 * Builds the widgets that clubs scenes are put together from, each one by creating an object under
 * the given parent, adding its components and handing back the part a caller goes on configuring.
 * The text helpers and the input share the label routine of the content kit, so sizes and defaults
 * come from there and only differences are set here. Nothing is kept between calls; the parts are
 * linked only through the object tree and the references set on the components.
 */
#include "features/social/clubs/ClubsContentKit.h"

#include "content/PopupKit.h"
#include "foundation/assets/SkinableText.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/LocalizedText.h"

namespace features::social::Clubs::ContentKit {

using platform::engine::Object;
using platform::ui::EnsureRect;

// The slug is stored on the component rather than translated here, unlike the input's hint, which
// is translated once while building.
ui::LocalizedText& AddLocalized(Object& parent, std::string name, double y, double width,
                                double size, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

platform::ui::Text& AddText(Object& parent, std::string name, double x, double y, double width,
                            double size) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, size);
    // AddLabel takes no x, so the position is set again with both coordinates; without this the
    // label would ignore x.
    EnsureRect(text.GetObject()).SetAnchoredPosition({x, y});
    return text;
}

Object& AddPageObject(Object& parent, std::string name, double x, double width) {
    Object& page = content::AddRect(parent, std::move(name), x, 0, width, PageHeight);
    page.AddComponent<platform::ui::CanvasGroup>();
    return page;
}

platform::ui::InputField& AddInput(Object& parent, std::string name, double y, double width,
                                   const std::string& hintSlug) {
    Object& object = content::AddRect(parent, std::move(name), 0, y, width, 48);
    object.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 1});
    auto& field = object.AddComponent<platform::ui::InputField>();
    // Text and hint are both 16 narrower than the box: a width of 400 gives labels of 384.
    auto& text = content::AddLabel(object, "Text", 0, width - 16, 22);
    text.SetColor({0, 0, 0, 1});
    field.SetTextComponent(&text);
    auto& hint = content::AddLabel(object, "Placeholder", 0, width - 16, 22);
    hint.SetColor({0.5, 0.5, 0.5, 1});
    hint.SetText(content::Translated(hintSlug));
    field.SetPlaceholder(&hint);
    return field;
}

platform::ui::ScrollRect& AddScroll(Object& parent, std::string name, double y, double height,
                                    double width) {
    Object& view = content::AddRect(parent, std::move(name), 0, y, width, height);
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    // The nesting matters: the mask on the viewport clips whatever the list below it holds, while
    // the list itself may grow taller than the view.
    Object& viewport = Object::Create("Viewport", &view);
    EnsureRect(viewport).StretchToParent();
    viewport.AddComponent<platform::ui::RectMask2D>();
    scroll.SetViewport(&EnsureRect(viewport));
    Object& list = Object::Create("Content", &viewport);
    auto& rect = EnsureRect(list);
    // A pivot on the top edge keeps the first entry in place when the height changes, so the list
    // extends downwards.
    rect.SetPivot({0.5, 1});
    rect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    // Entries keep their own size, one under the other; the list grows with them.
    auto& layout = list.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetSpacing(8);
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // The fitter takes its height from the layout group: three entries of height 100 with two gaps
    // of 8 make 316.
    list.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::FitMode::PreferredSize);
    scroll.SetContent(&rect);
    return scroll;
}

}  // namespace features::social::Clubs::ContentKit
