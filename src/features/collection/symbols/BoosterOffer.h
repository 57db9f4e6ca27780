#pragma once
// BoosterOffer: the album's offer button (namespace features::collection::Symbols). Hidden from
// creation when the album has no offer slug; a click triggers the offer and closes the scene
// that holds the button.
//
// Rules: main thread only.

#include "ui/DefaultButton.h"

namespace features::collection::Symbols {

class BoosterOffer : public ui::DefaultButton {
protected:
    void Awake() override;
    void ActualClick() override;
};

}  // namespace features::collection::Symbols
