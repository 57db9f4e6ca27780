/*
 * Builds the parts of competition scenes that need no view type, so they can be compiled once
 * beside the header's templates. Those templates call AddPageArea and AddPanelColumn for the
 * teaser frame and BuildInfoWindow for the popup. AddLocalized supplies the translated text for
 * panels and popup lines.
 */
#include "features/competitions/shared/CompetitionContentKit.h"

#include "content/PopupKit.h"
#include "foundation/assets/SkinableText.h"
#include "ui/LocalizedText.h"

namespace features::competitions::Competition2Shared::ContentKit {

using platform::engine::Object;
using platform::ui::EnsureRect;

ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, double width,
                                const char* slug, double fontSize) {
    auto& label = content::AddLabel(parent, name, y, width, fontSize);
    // Sits on the label's own object, so label and translation share one lifetime.
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

Object& AddPageArea(Object& root, double panelWidth) {
    Object& page = Object::Create("PageArea", &root);
    auto& pageRect = EnsureRect(page);
    pageRect.StretchToParent();
    // Moves only the left edge of the stretched area: a panelWidth of 400 in a root 1920 wide
    // leaves a page 1520 wide.
    pageRect.SetOffsetMin({panelWidth, 0});
    return page;
}

Object& AddPanelColumn(Object& root, const GameTeaserLook& look) {
    Object& column = Object::Create("Panel", &root);
    auto& columnRect = EnsureRect(column);
    columnRect.SetPivot({0, 0.5});
    columnRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {look.panelWidth, 0});
    content::AddPanel(column, "Background", look.background);
    AddLocalized(column, "Title", 330, look.titleWidth, look.titleSlug, 34);
    return column;
}

void BuildInfoWindow(Object& canvas, const InfoPopupLook& look) {
    const double width = look.size.x;
    content::PopupLook popup{
        .size = look.size,
        .color = look.color,
        .title =
            content::PopupTitle{.slug = look.titleSlug, .y = look.titleY, .width = width - 100},
        .close = content::PopupCloseButton{.position = {width / 2 - 30, look.titleY}}};
    content::BuildPopup(canvas, popup, [&look, width](Object& window) {
        for (const auto& line : look.lines) {
            AddLocalized(window, line.name, line.y, width - 60, line.slug, 24);
        }
    });
}

}  // namespace features::competitions::Competition2Shared::ContentKit
