#pragma once
// VerticalLayoutGroup: places its children top to bottom in one column.
//
//   auto& list = content.AddComponent<VerticalLayoutGroup>();
//   list.SetSpacing(8);
//   list.SetChildForceExpandHeight(false);
//   content.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
//
// The maths is HorizontalOrVerticalLayoutGroup's with y as the main axis.
// Rules: main thread only; see LayoutGroup.

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalculateAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override {
        LayoutGroup::CalculateLayoutInputVertical();
        CalculateAlongAxis(1, true);
    }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace platform::ui
