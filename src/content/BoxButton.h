#pragma once
// AddBoxButton<Button>: a tappable coloured box of the compiled-in scenes (namespace content),
// silent on click since these scenes carry no click sounds.
//
//   auto& close = content::AddBoxButton<ui::CloseButton>(window, "CloseButton", 250, 130, 60, 60,
//                                                        {0.55, 0.2, 0.2, 1});

#include <string>
#include <utility>

#include "content/SceneSkeleton.h"
#include "platform/engine/Object.h"
#include "ui/RayCastTarget.h"

namespace content {

template <class Button>
Button& AddBoxButton(platform::engine::Object& parent, std::string name, double x, double y,
                     double width, double height, platform::engine::Color color,
                     BoxAnchor anchor = BoxAnchor::Centre) {
    platform::engine::Object& object =
        AddBox(parent, std::move(name), x, y, width, height, color, anchor);
    object.AddComponent<ui::RayCastTarget>();
    auto& button = object.AddComponent<Button>();
    button.clickSound = false;
    return button;
}

}  // namespace content
