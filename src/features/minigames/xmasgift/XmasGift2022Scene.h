#pragma once
// XmasGift2022Scene: the Christmas gift's popup (namespace features::minigames::XMasGift). It
// shows the gifted catalogue game's icon and title; OnTapCollect claims the gift
// ("xmas-gift/claim", whatever its outcome), waits for the golden slots to reload, starts the
// lobby clusters' reload and closes.
//
// A parameter without a gift record, a record without golden slot, or a slug outside the
// catalogue closes the popup at once (the last with one warning): the icon and name need a
// catalogue game, and nothing is claimed, so the next activation offers the gift again.
//
// Rules: main thread only. The fields are set by the scene template.

#include <functional>
#include <memory>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace core::data::Data {
class Game;
}
namespace foundation {
class SkinableText;
}
namespace features::lobby::GameIcons {
class SimpleGameIcon;
}

namespace features::minigames::XMasGift {

class XmasGift2022Scene : public core::scenes::SceneController {
public:
    // What the popup reaches of the app; each hook's empty default is noted.
    struct Services {
        // GoldenSlot::Feature::Reload. Empty: the running golden-slot feature's.
        std::function<platform::engine::Task<void>()> reloadGoldenSlots;
        // ContentControlManager::ReloadClustersAsync, not awaited. Empty: the running data
        // manager's.
        std::function<void()> reloadClusters;
    };
    static void SetServices(Services services);

    // --- Set in the scene template
    platform::engine::Ref<foundation::SkinableText> gameNameLabel;
    platform::engine::Ref<lobby::GameIcons::SimpleGameIcon> gameIcon;

    const std::shared_ptr<core::data::Data::Game>& Game() const { return _game; }
    bool Collecting() const { return _collecting; }

    void OnTapCollect();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    platform::engine::Task<void> CollectAsync();

    std::shared_ptr<core::data::Data::Game> _game;
    bool _collecting = false;
};

}  // namespace features::minigames::XMasGift
