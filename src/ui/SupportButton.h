#pragma once
// SupportButton: opens the support chat (namespace ui). When it wakes it hides its object for
// a player whose support is blocked (UserData::SupportBlock); later changes of the flag do not
// show or hide it.
//
// Rules: main thread only.

#include "ui/DefaultButton.h"

namespace ui {

class SupportButton : public DefaultButton {
protected:
    // Replaces the DefaultButton's wake step.
    void Awake() override;
    void ActualClick() override;
};

}  // namespace ui
