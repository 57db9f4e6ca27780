#pragma once
// Level: the top bar's level area (namespace ui): the progress bar shows the user's level
// progress, its text the level. A tap opens the support chat while unread messages wait, and
// the profile otherwise.
//
// Rules: main thread only; reads the running DataManager's user and follows its Updated.

#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace core::data::Data {
class UserData;
}

namespace ui {

class ProgressBar;
class SupportNotification;

class Level : public platform::engine::Component {
public:
    static constexpr std::string_view ProfileSceneAddress = "profile/v2/scenes/profilev2";

    ProgressBar* progressBar = nullptr;
    SupportNotification* supportNotification = nullptr;

    // Bound to the level area's tap.
    void OnTap();
    void UpdateUI(const core::data::Data::UserData& user);
    std::int32_t Shown() const { return _shown; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::int32_t _shown = 0;
    platform::engine::Subscription _updated;
};

}  // namespace ui
