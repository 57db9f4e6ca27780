#pragma once
// TeaserHeader: the top of the duel's game teaser (namespace
// features::competitions::HighrollerDuel): the victory bonus of the running duel and the info
// button, which opens the info scene with its OK button.
//
// Rules: main thread only.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}

namespace features::competitions::HighrollerDuel {

class TeaserHeader : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> bonusHolder;
    platform::engine::Ref<foundation::SkinableText> bonusText;

    void Clear();
    void SetBonusAmount(std::int32_t amount);
    void OnTapInfo();
};

}  // namespace features::competitions::HighrollerDuel
