#pragma once
// DefaultThemeKit: the building blocks of the calendar's compiled-in default theme (namespace
// features::calendars::DailyBonusCalendar::DefaultThemeKit), shared by its scene builders.
//
//   auto& buy = AddButton(window, "BuyButton", 0, -150, "dbc_default.buy",
//                         Call<BuyDayScene>(popup, &BuyDayScene::OnTapBuyButton));
//
// Rules: main thread only; builders run while content is made.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace foundation {
class SkinableImage;
}
namespace ui {
class DefaultButton;
class LocalizedText;
class RewardItem;
}  // namespace ui
namespace platform::ui {
class ScrollRect;
}

namespace features::calendars::DailyBonusCalendar::DefaultThemeKit {

inline constexpr std::string_view Theme = "dailybonuscalendardefault/";

// The registry address of an address inside the default theme.
std::string Address(std::string_view inside);
// The registry address of an address inside the theme of that variant.
std::string ThemeAddress(std::string_view variant, std::string_view inside);

// A call of a component's operation that does nothing once the component is gone.
template <class T>
std::function<void()> Call(T& target, void (T::*operation)()) {
    const platform::engine::Ref<T> self(target);
    return [self, operation] {
        if (auto* live = self.Get()) {
            (live->*operation)();
        }
    };
}

ui::DefaultButton& AddButton(platform::engine::Object& parent, const char* name, double x, double y,
                             const std::string& slug, std::function<void()> onClick,
                             platform::engine::Color color = {0.2, 0.55, 0.3, 1});
ui::LocalizedText& AddLocalized(platform::engine::Object& parent, const char* name, double y,
                                const std::string& slug, double fontSize = 26, double width = 640);
ui::RewardItem& AddReward(platform::engine::Object& parent, const char* name, double x, double y,
                          double size);
foundation::SkinableImage& AddImage(platform::engine::Object& parent, const char* name, double x,
                                    double y, double size);
// A page of the main scene: a rectangle with a canvas group.
platform::engine::Object& AddPage(platform::engine::Object& parent, const char* name);
// A scroll view of the given size whose content ("Content") is a row laid out left to right
// (horizontal) or a column top down; returns the content object.
platform::engine::Object& AddScrollList(platform::engine::Object& parent, const char* name,
                                        double x, double y, platform::engine::Vector2 size,
                                        bool horizontal, double spacing = 10);

}  // namespace features::calendars::DailyBonusCalendar::DefaultThemeKit
