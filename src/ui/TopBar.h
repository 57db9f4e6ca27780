#pragma once
// TopBar: the bar along the top of the lobby and the play scene (namespace ui): chips, jokers,
// level, profile button and the support marker, each a component of its own in the layout.
//
//   auto& bar = object.AddComponent<TopBar>();
//   bar.phonePrefab = "common/prefabs/top bar phone";    // object templates
//   bar.tabletPrefab = "common/prefabs/top bar tablet";
//
// Layout. On its first enable the bar copies one layout under its object: the phone layout
// when the first camera's aspect ratio (width / height) is above 1.7, the tablet layout
// otherwise (without a camera the screen's). Later enables keep that copy, so switching
// scenes back and forth leaves one bar with one set of wallet subscriptions.
//
// Enabled bars are listed (Enabled) so that the headless player view can write what the top
// bar shows.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace ui {

class Level;
class Wallet;
class WalletJoker;

class TopBar : public platform::engine::Component {
public:
    static constexpr double PhoneAspect = 1.7;

    // --- Set in the scene: template addresses
    std::string tabletPrefab;
    std::string phonePrefab;

    // The copied layout, or nullptr before the first enable.
    platform::engine::Object* Layout() const { return _layout.Get(); }
    Wallet* ChipsWallet() const;
    WalletJoker* JokerWallet() const;
    ui::Level* LevelArea() const;
    // "chips <n> | jokers <n> | level <n>": the balances the bar shows once its counts end.
    std::string Summary() const;

    static bool IsPhoneAspect(double aspect) { return aspect > PhoneAspect; }
    // The bars enabled now, first enabled first.
    static std::vector<TopBar*> Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static double CurrentAspect();

    platform::engine::Ref<platform::engine::Object> _layout;
};

}  // namespace ui
