#pragma once
// CloseButton: closes the scene that holds it (namespace ui), showing the previous overlay
// again unless told not to.
//
// Rules: main thread only.

#include "ui/DefaultButton.h"

namespace ui {

class CloseButton : public DefaultButton {
public:
    // --- Set in the scene
    bool tryShowPreviousScene = true;

protected:
    void ActualClick() override;
};

}  // namespace ui
