#pragma once
// CenteredGridLayoutGroup: a grid whose last, incomplete line is aligned on its own, so
// with a centred child alignment the remaining cells sit centred under the full rows.
//
//   auto& grid = content.AddComponent<CenteredGridLayoutGroup>();
//   grid.SetConstraint(GridConstraint::FixedColumnCount);
//   grid.SetConstraintCount(3);
//   grid.SetChildAlignment(TextAnchor::UpperCenter);   // 7 children: 3, 3 and 1 centred
//
// Settings, cell counts, clamping and start corners are the grid's own; only the last
// line's start offset is computed for the cells it holds.

#include "platform/ui/GridLayoutGroup.h"

namespace ui {

class CenteredGridLayoutGroup : public platform::ui::GridLayoutGroup {
public:
    void SetLayoutVertical() override;
};

}  // namespace ui
