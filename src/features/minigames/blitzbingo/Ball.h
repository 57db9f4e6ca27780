#pragma once
// BlitzBingo::Ball: a drawn ball rolling along the round's track (namespace
// features::minigames::BlitzBingo); its template's colour is its column's.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}

namespace features::minigames::BlitzBingo {

class Ball : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<foundation::SkinableText> numberLabel;

    void Initialize(int number);
    int Number() const { return _number; }

private:
    int _number = 0;
};

}  // namespace features::minigames::BlitzBingo
