#pragma once
// StarBar: a rating of up to five stars (namespace features::leagues::RudevavJourney): star i
// shows at full opacity when i is below the rating clamped to 0..5, else at 0.3.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Image;
}

namespace features::leagues::RudevavJourney {

class StarBar : public platform::engine::Component {
public:
    static constexpr double DimmedAlpha = 0.3;

    // --- Set in the template
    std::vector<platform::engine::Ref<platform::ui::Image>> stars;

    void SetRating(int rating);
};

}  // namespace features::leagues::RudevavJourney
