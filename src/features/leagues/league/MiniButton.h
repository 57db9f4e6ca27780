#pragma once
// MiniButton: a plain button that opens the league (namespace features::leagues::League).
//
// Rules: main thread only.

#include "ui/DefaultButton.h"

namespace features::leagues::League {

class MiniButton : public ui::DefaultButton {
protected:
    void ActualClick() override;
};

}  // namespace features::leagues::League
