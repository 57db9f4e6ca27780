/*
 * Reads the layout name and switches the scene's bars, scroll views and game list by it. Nothing
 * is remembered between calls, so a changed setting shows in GameList at once but in the bars and
 * scroll views only after the next CustomizeLobby.
 */
#include "features/lobby/lobby/LobbyContent.h"

#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
#include "features/lobby/lobby/GameList.h"
#include "platform/engine/Object.h"

namespace features::lobby {

namespace {

void SetActive(const platform::engine::Ref<platform::engine::Object>& object, bool active) {
    if (auto* target = object.Get())
        target->SetActive(active);
}

}  // namespace

std::string LobbyContent::LayoutName() {
    const auto* data = core::data::DataManager::Running();
    if (!data)
        return {};
    const auto& splitTests = data->User().SplitTests();
    if (auto found = splitTests.find(LayoutSplitTest); found != splitTests.end()) {
        return found->second;
    }
    return data->RemoteConfig().LobbyLayout();
}

void LobbyContent::CustomizeLobby() {
    // Switching everything off first keeps the bottom bar of the horizontal layout from staying on
    // after a change to the grid.
    for (const auto* object : {&topBar, &bottomBar, &horizontalScroll, &verticalScroll}) {
        SetActive(*object, false);
    }
    SetActive(topBar, true);
    if (IsGrid()) {
        SetActive(verticalScroll, true);
    } else {
        SetActive(bottomBar, true);
        SetActive(horizontalScroll, true);
    }
}

lobby::GameList* LobbyContent::GameList() const {
    return IsGrid() ? gridGameList.Get() : originalGameList.Get();
}

}  // namespace features::lobby
