#pragma once
// The fishing teasers (namespace features::minigames::FishNChips::Teaser):
// - GameTeaser "fishnchips/prefabs/gameview teaser": the fishing view beside the slot; its show
//   also activates the view (GameManager::Activate).
// - TabTeaser "fishnchips/tab teaser": the round's catch against the rod's limit
//   ("<round>/<limit>", progress round / limit, 0 without a round count) and the fish total.
//   Its first values come from a fresh get (not stored), later ones from the held state on
//   every StatusUpdate. An absent number shows as an empty text.
//
// Rules: main thread only. The fields are set by the templates.

#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "ui/teasers/DefaultGameTeaser.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace platform::ui {
class Text;
}

namespace features::minigames::FishNChips {
class GameManager;
struct GameData;
}  // namespace features::minigames::FishNChips

namespace features::minigames::FishNChips::Teaser {

class GameTeaser : public ui::DefaultGameTeaser {
public:
    platform::engine::Ref<GameManager> gameManager;

    void Activate() override;
};

class TabTeaser : public ui::DefaultProgressTeaser {
public:
    platform::engine::Ref<platform::ui::Text> totalCount;

    struct Values {
        std::string label;
        std::string total;
        float progress = 0;
    };
    static Values ValuesOf(const GameData& data);

    void Initialize(core::Teasers::Teaser& teaser) override;
    void Show(const GameData& data);
    const std::string& Label() const { return _label; }

protected:
    void OnDestroy() override;

private:
    platform::engine::Task<void> FirstValues();

    std::string _label;
    platform::engine::Subscription _statusUpdate;
};

}  // namespace features::minigames::FishNChips::Teaser
