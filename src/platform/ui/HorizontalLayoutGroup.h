#pragma once
// HorizontalLayoutGroup: places its children left to right in one row.
//
//   auto& row = bar.AddComponent<HorizontalLayoutGroup>();
//   row.SetPadding({.left = 10, .right = 10});
//   row.SetSpacing(5);
//   row.SetChildForceExpandWidth(false);
//   LayoutRebuilder::ForceRebuildLayoutImmediate(row.GetRectTransform());
//
// The maths is HorizontalOrVerticalLayoutGroup's with x as the main axis.
// Rules: main thread only; see LayoutGroup.

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform::ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalculateAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override {
        LayoutGroup::CalculateLayoutInputVertical();
        CalculateAlongAxis(1, false);
    }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace platform::ui
