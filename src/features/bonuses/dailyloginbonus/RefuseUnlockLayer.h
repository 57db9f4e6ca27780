#pragma once
// RefuseUnlockLayer: the first daily login bonus's refuse dialog
// "dailyloginbonus/Scenes/RefuseUnlockLayer" (namespace features::bonuses::DailyLoginBonus):
// start the chain again instead of unlocking the missed day? Yes and no each run their action
// (either may be none) and close the dialog.
//
//   SceneParameter("callbacks", RefuseUnlockLayer::Callbacks{{"tapYesCallback", yes},
//                                                            {"tapNoCallback", no}});
//
// Without a non-empty "callbacks" holding both keys the dialog closes at once.
//
// Rules: main thread only.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/scenes/SceneController.h"

namespace features::bonuses::DailyLoginBonus {

class RefuseUnlockLayer : public core::scenes::SceneController {
public:
    using Callback = std::function<void()>;
    using Callbacks = std::map<std::string, Callback>;

    static constexpr std::string_view YesKey = "tapYesCallback";
    static constexpr std::string_view NoKey = "tapNoCallback";

    void OnTapYes();
    void OnTapNo();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    void Run(Callback& action);

    Callback _yes;
    Callback _no;
};

}  // namespace features::bonuses::DailyLoginBonus
