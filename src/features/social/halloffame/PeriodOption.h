#pragma once
// PeriodOption: one period of a details view's selector (namespace
// features::social::HallOfFame): marked while its period is shown; a click switches the
// details view to it.

#include <string>

#include "ui/DefaultButton.h"

namespace platform::engine {
class Object;
}

namespace features::social::HallOfFame {

class PeriodOption : public ui::DefaultButton {
public:
    // --- Set in the scene
    std::string periodType;
    platform::engine::Object* toggleActive = nullptr;

protected:
    void OnEnable() override;
    void ActualClick() override;
};

}  // namespace features::social::HallOfFame
