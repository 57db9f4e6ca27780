#pragma once
// HighrollerLobbyButton: the duel's button (namespace features::competitions::HighrollerDuel):
// whenever it is enabled, its title while the duel is open, else the countdown to the
// window's start, every second. It does not follow the event while it stays enabled.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}

namespace features::competitions::HighrollerDuel {

class HighrollerLobbyButton : public platform::engine::Component {
public:
    static constexpr std::string_view CountdownId = "duel-button-countdown";

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> title;
    platform::engine::Ref<foundation::SkinableText> remainingTime;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateCountdown();

    std::string _translation;
};

}  // namespace features::competitions::HighrollerDuel
