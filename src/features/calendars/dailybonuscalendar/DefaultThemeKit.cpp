/*
 * Turns short calls into finished pieces of a calendar screen: a helper creates an object under
 * the given parent, adds the components it needs and returns the part that the caller goes on to
 * wire up or fill. The pieces build on one another, so a reward takes its icon from AddImage and
 * its amount from the shared label helper. The two address helpers put a theme's folder in front
 * of a path before asking for the registry address. Nothing is kept between calls.
 */
#include "features/calendars/dailybonuscalendar/DefaultThemeKit.h"

#include <utility>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::calendars::DailyBonusCalendar::DefaultThemeKit {

using platform::engine::Object;

std::string Address(std::string_view inside) {
    return content::RegistryAddress(std::string(Theme) + std::string(inside));
}

// The variant is joined straight onto the folder name, so "default" with "scenes/UpgradeScene"
// yields the same address as Address does for that path.
std::string ThemeAddress(std::string_view variant, std::string_view inside) {
    return content::RegistryAddress("dailybonuscalendar" + std::string(variant) + "/" +
                                    std::string(inside));
}

ui::DefaultButton& AddButton(Object& parent, const char* name, double x, double y,
                             const std::string& slug, std::function<void()> onClick,
                             platform::engine::Color color) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, name, x, y, 220, 64, color);
    auto& label = content::AddLabel(button.GetObject(), "Text", 0, 210, 24);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
    button.Clicked.Subscribe(std::move(onClick));
    return button;
}

ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, const std::string& slug,
                                double fontSize, double width) {
    auto& text = content::AddLabel(parent, name, y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

ui::RewardItem& AddReward(Object& parent, const char* name, double x, double y, double size) {
    Object& object = content::AddRect(parent, name, x, y, size, size);
    auto& item = object.AddComponent<ui::RewardItem>();
    item.icon = &AddImage(object, "Icon", 0, 10, size * 0.7);
    // The offset is taken from the centre, so the label sits 12 above the lower edge: at size 100
    // its y is -38, under an icon of 70 that is raised by 10.
    item.amount = &content::AddLabel(object, "Amount", -size / 2 + 12, size, 20);
    return item;
}

foundation::SkinableImage& AddImage(Object& parent, const char* name, double x, double y,
                                    double size) {
    return content::AddRect(parent, name, x, y, size, size)
        .AddComponent<foundation::SkinableImage>();
}

Object& AddPage(Object& parent, const char* name) {
    Object& page = content::AddRect(parent, name, 0, -20, 1240, 560);
    page.AddComponent<platform::ui::CanvasGroup>();
    return page;
}

Object& AddScrollList(Object& parent, const char* name, double x, double y,
                      platform::engine::Vector2 size, bool horizontal, double spacing) {
    Object& view = content::AddRect(parent, name, x, y, size.x, size.y);
    view.AddComponent<platform::ui::RectMask2D>();
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(horizontal);
    scroll.SetVertical(!horizontal);
    Object& list = Object::Create("Content", &view);
    auto& rect = platform::ui::EnsureRect(list);
    // The content is pinned to the edge where the list starts and stretched over the other axis.
    // With a zero size delta it therefore takes the view's height in a row, or its width in a
    // column, and grows away from the pivot.
    if (horizontal) {
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetPivot({0, 0.5});
    } else {
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5, 1});
    }
    rect.SetSizeDelta({0, 0});
    platform::ui::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (horizontal) {
        group = &list.AddComponent<platform::ui::HorizontalLayoutGroup>();
    } else {
        group = &list.AddComponent<platform::ui::VerticalLayoutGroup>();
    }
    group->SetSpacing(spacing);
    group->SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    // Children keep the sizes they were built with; the group only places them, so a child must be
    // given its size by its own builder.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    // The fit is set along the scroll axis alone, because the anchors already settle the other
    // one.
    auto& fitter = list.AddComponent<platform::ui::ContentSizeFitter>();
    if (horizontal) {
        fitter.SetHorizontalFit(platform::ui::FitMode::PreferredSize);
    } else {
        fitter.SetVerticalFit(platform::ui::FitMode::PreferredSize);
    }
    scroll.SetContent(&rect);
    return list;
}

}  // namespace features::calendars::DailyBonusCalendar::DefaultThemeKit
