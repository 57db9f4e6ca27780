/*
 * Follows the lobby scene by polling and turns its events into text lines. Update compares the
 * running scene with the one followed; on a difference, or when a subscription has ended, it drops
 * all subscriptions and subscribes anew to the scene's game lists and banner pagers. After that
 * the events drive the output through WriteLobby and WriteLine.
 */
#include "features/lobby/lobby/LobbyLines.h"

#include <algorithm>

#include "core/scenes/ScenesManager.h"
#include "features/lobby/lobby/GameList.h"
#include "features/lobby/lobby/LobbyContent.h"
#include "features/lobby/lobbyteasers/BannerLine.h"
#include "features/lobby/lobbyteasers/RotationTeaserList.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ScrollSnap.h"
#include "ui/player/Join.h"
#include "ui/player/RunningScene.h"

namespace features::lobby {

void LobbyLines::Update() {
    auto* scene = ui::player::RunningScene(core::scenes::ScenesManager::LobbySceneAddress);
    // A list that is gone ends its subscription: a new lobby may stand at the old address.
    const bool following =
        std::all_of(_subscriptions.begin(), _subscriptions.end(),
                    [](const platform::engine::Subscription& s) { return s.Active(); });
    // With no subscriptions all_of is true, so while there is no scene, or one without lists and
    // pagers, later calls stop here instead of searching every frame.
    if (scene == _lobbyScene && following) {
        return;
    }
    _lobbyScene = scene;
    _subscriptions.clear();
    // Forgetting the last text lets a new lobby write its lines even when they equal those of the
    // old one.
    _lastLobby.Clear();
    if (!scene) {
        return;
    }
    for (auto* list : scene->FindComponents<features::lobby::GameList>(true)) {
        const platform::engine::Ref<features::lobby::GameList> ref(list);
        _subscriptions.push_back(list->Changed.SubscribeScoped([this, ref] {
            if (const auto* changed = ref.Get()) {
                WriteLobby(*changed);
            }
        }));
    }
    for (auto* banner : scene->FindComponents<features::lobby::RotationTeaserList>(true)) {
        // Page turns come from the pager above the banner; a banner without one has nothing to
        // follow.
        auto* pager = banner->GetObject().GetComponentInParent<platform::ui::ScrollSnap>();
        if (!pager) {
            continue;
        }
        const platform::engine::Ref<features::lobby::RotationTeaserList> ref(banner);
        _subscriptions.push_back(pager->PageChanged.SubscribeScoped([this, ref](int page) {
            const auto* shown = ref.Get();
            if (const std::string line = shown ? BannerLine(*shown, page) : std::string();
                !line.empty()) {
                WriteLine(line);
            }
        }));
    }
}

void LobbyLines::WriteLobby(const features::lobby::GameList& list) {
    const std::string head = std::string("Lobby (") +
                             (features::lobby::LobbyContent::IsGrid() ? "grid" : "horizontal") +
                             ") | ";
    // The text of all categories is compared as a whole, so a change in one category writes every
    // line again. A grid category "all" with tiles A and B gives "Lobby (grid) | all: A, B".
    std::string lines;
    for (const auto& category : list.ShownCategories()) {
        std::string titles;
        for (const auto& title : category.titles) {
            ui::player::Append(titles, title, ", ");
        }
        lines += head + category.name + ": " + titles + "\n";
    }
    if (!_lastLobby.Changed(lines)) {
        return;
    }
    // Each line ends in a newline, so the search fails right after the last one and no empty line
    // is written; an empty text writes nothing.
    for (std::size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos;
         start = end + 1) {
        WriteLine(lines.substr(start, end - start));
    }
}

}  // namespace features::lobby
