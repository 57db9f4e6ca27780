#pragma once
// CopyVisualTree: a look-alike of an object tree for showing it elsewhere (a highlight above an
// overlay): names, active flags, rectangles, transforms, canvas groups, images and texts are
// copied; behaviour (buttons, controllers, any other component) is not.
//
//   Object& copy = platform::ui::CopyVisualTree(button.GetObject(), overlay);
//
// Rules: main thread only. The copy is independent: later changes of the source do not reach it.

namespace platform::engine {
class Object;
}

namespace platform::ui {

platform::engine::Object& CopyVisualTree(const platform::engine::Object& source,
                                         platform::engine::Object& parent);

}  // namespace platform::ui
