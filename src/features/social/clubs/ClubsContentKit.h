#pragma once
// The clubs scene builders' small parts (namespace features::social::Clubs::ContentKit): their
// shared colours, a placed label, a translated label, a page of a view switcher, a button that
// calls a controller while it lives, a text input and a vertical scroll list.
//
// Rules: main thread only; call from a scene or template builder.

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "ui/DefaultButton.h"
#include "ui/SwitchViewController.h"

namespace platform::ui {
class InputField;
class ScrollRect;
class Text;
}  // namespace platform::ui
namespace ui {
class LocalizedText;
}

namespace features::social::Clubs::ContentKit {

inline constexpr double PageWidth = 1000;
inline constexpr double PageHeight = 560;
// Colours shared by the clubs' views.
inline constexpr platform::engine::Color Green{0.2, 0.6, 0.3, 1};
inline constexpr platform::engine::Color Blue{0.2, 0.35, 0.6, 1};
inline constexpr platform::engine::Color Gold{0.95, 0.75, 0.15, 1};

ui::LocalizedText& AddLocalized(platform::engine::Object& parent, std::string name, double y,
                                double width, double size, std::string slug);
// A label placed at (x, y).
platform::ui::Text& AddText(platform::engine::Object& parent, std::string name, double x, double y,
                            double width, double size);
// A page of a SwitchViewManager: a rect with a canvas group and the page controller.
platform::engine::Object& AddPageObject(platform::engine::Object& parent, std::string name,
                                        double x, double width);
template <class Page = ui::SwitchViewController>
Page& AddPage(platform::engine::Object& parent, std::string name, double x = 0,
              double width = PageWidth) {
    return AddPageObject(parent, std::move(name), x, width).AddComponent<Page>();
}

// A button box with a translated label (none for an empty slug); `press` runs on the target
// while it lives.
template <class Target>
ui::DefaultButton& AddButton(platform::engine::Object& parent, std::string name, double x, double y,
                             double width, platform::engine::Color color, std::string slug,
                             Target& target, void (Target::*press)()) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width, 64, color);
    if (!slug.empty()) {
        AddLocalized(button.GetObject(), "Text", 0, width - 20, 24, std::move(slug));
    }
    button.Clicked.Subscribe([to = platform::engine::Ref<Target>(target), press] {
        if (auto* controller = to.Get()) {
            (controller->*press)();
        }
    });
    return button;
}

platform::ui::InputField& AddInput(platform::engine::Object& parent, std::string name, double y,
                                   double width, const std::string& hintSlug);
// A vertical scroll list; its content is the returned scroll's Content().
platform::ui::ScrollRect& AddScroll(platform::engine::Object& parent, std::string name, double y,
                                    double height, double width = 640);

}  // namespace features::social::Clubs::ContentKit
