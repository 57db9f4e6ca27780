#pragma once
// Derby::BigTeaser: the derby's big teaser (namespace features::competitions::Derby): a tap
// runs the base click, then opens the rules ("derby/Scenes/HelpScene").
//
// Rules: main thread only.

#include "ui/teasers/DefaultTeaser.h"

namespace features::competitions::Derby {

class BigTeaser : public ui::DefaultTeaser {
protected:
    void Clicked() override;
};

}  // namespace features::competitions::Derby
