#pragma once
// KeyField: one key marker of the club challenge (namespace features::social::Clubs): exactly
// one of `preview` (None), `key` (Achieved) and `fail` (Failed) is shown. A new marker keeps its
// template's look until it gets a state other than None; setting the state it has changes
// nothing.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace features::social::Clubs {

class KeyField : public platform::engine::Component {
public:
    enum class FieldState { None, Achieved, Failed };

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> key;
    platform::engine::Ref<platform::engine::Object> fail;
    platform::engine::Ref<platform::engine::Object> preview;

    FieldState State() const { return _state; }
    void SetState(FieldState state);

private:
    FieldState _state = FieldState::None;
};

}  // namespace features::social::Clubs
