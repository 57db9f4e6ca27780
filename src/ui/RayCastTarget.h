#pragma once
// RayCastTarget: a graphic that catches touches and draws nothing (namespace ui). Game tiles
// use one as their touch area. Requests to redraw it are ignored, so it never costs a redraw.
//
//   object.AddComponent<RayCastTarget>();   // the rect of the object now takes presses
//
// Rules: main thread only.

#include "platform/ui/Graphic.h"

namespace ui {

class RayCastTarget : public platform::ui::Graphic {
public:
    void SetVerticesDirty() override {}
    void SetMaterialDirty() override {}
};

}  // namespace ui
