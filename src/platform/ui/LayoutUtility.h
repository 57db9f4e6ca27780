#pragma once
// LayoutUtility: the layout sizes of an object as a parent group sees them, combined from
// every layout element on it (see LayoutInterfaces.h for the priority rule).
//
//   double w = LayoutUtility::GetPreferredWidth(childRect);
//
// Minimum and preferred sizes default to 0, flexible sizes to 0; a preferred size is never
// below the minimum.
// Rules: main thread only; reads the elements' last calculated inputs.

#include <vector>

#include "platform/ui/RectTransform.h"

namespace platform::ui {

class ILayoutElement;

class LayoutUtility {
public:
    static double GetMinSize(const RectTransform& rect, int axis);
    static double GetPreferredSize(const RectTransform& rect, int axis);
    static double GetFlexibleSize(const RectTransform& rect, int axis);
    static double GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static double GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static double GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static double GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static double GetPreferredHeight(const RectTransform& rect) {
        return GetPreferredSize(rect, 1);
    }
    static double GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    // The enabled layout elements on the object (active in the hierarchy only).
    static std::vector<ILayoutElement*> Elements(const Object& object);
    // Whether an enabled ILayoutIgnorer on the object asks to be left out.
    static bool IgnoresLayout(const Object& object);
};

}  // namespace platform::ui
