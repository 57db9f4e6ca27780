#pragma once
// GameTimer: the duel's round clock (namespace features::competitions::HighrollerDuel): from
// Play on, every second the time from the server's now to the round's end as "mm:ss".
//
//   timer.Play(roundEnd);       // "00:42"
//   timer.Stop();               // "00:00", still shown
//   timer.Clear();              // hidden
//
// Rules: main thread only. The clock is a delayed action of the timer's own object, which
// stays active; only the icon and the text hide.

#include <chrono>

#include "foundation/UnixTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}

namespace features::competitions::HighrollerDuel {

class GameTimer : public platform::engine::Component {
public:
    static constexpr std::string_view TickId = "duel-round-timer";

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> icon;
    platform::engine::Ref<foundation::SkinableText> remainingTime;

    void Play(const foundation::DateTime& expiry);
    void Stop();
    void Clear();
    void SetVisibility(bool visible);

    bool IsPlaying() const { return _isPlaying; }
    // At least 0; as of the last tick.
    std::chrono::seconds Remaining() const { return _remaining; }
    std::string RemainingText() const;

private:
    void Tick();

    foundation::DateTime _expireDate;
    std::chrono::seconds _remaining{0};
    bool _isPlaying = false;
};

}  // namespace features::competitions::HighrollerDuel
