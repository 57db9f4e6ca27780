#pragma once
// LadderEntry: one step's amount in a ladder column (namespace
// features::leagues::ChipOlymp::Scenes), with three labels shown one at a time: next (ahead),
// current and previous (passed). Init writes the amount into the current and previous labels,
// and into the next label only when asked (else it keeps the content's text), then shows next.
//
// Rules: main thread only.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}

namespace features::leagues::ChipOlymp::Scenes {

class LadderEntry : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> nextLabel;
    platform::engine::Ref<foundation::SkinableText> currentLabel;
    platform::engine::Ref<foundation::SkinableText> previousLabel;

    void Init(std::int64_t amount, bool fillNextLabel);
    void SetNext();
    void SetCurrent();
    void SetPrevious();

private:
    void Show(bool next, bool current, bool previous);
};

}  // namespace features::leagues::ChipOlymp::Scenes
