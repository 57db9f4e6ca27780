#pragma once
// LobbyContent: the lobby's layout switch (namespace features::lobby). It chooses between the
// horizontal game list and the vertical grid and shows the bars and scroll views that go with
// it.
//
//   content.CustomizeLobby();                       // on every activation
//   content.GameList()->CreateGameList(categories);
//
// The layout name is read on every call: the player's split test "lobby-layout-test" when the
// player has it (even empty), else the remote setting "lobby"/"layout". Exactly "grid" gives
// the grid; any other value the horizontal list.
//
// Rules: main thread only.

#include <string>

#include "features/lobby/lobby/GameList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace features::lobby {

class LobbyContent : public platform::engine::Component {
public:
    static constexpr const char* LayoutSplitTest = "lobby-layout-test";
    static constexpr const char* GridLayout = "grid";

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> topBar;
    platform::engine::Ref<platform::engine::Object> bottomBar;
    platform::engine::Ref<platform::engine::Object> horizontalScroll;
    platform::engine::Ref<platform::engine::Object> verticalScroll;
    platform::engine::Ref<lobby::GameList> originalGameList;
    platform::engine::Ref<lobby::GameList> gridGameList;

    // The layout name as read now ("" without a running data store).
    static std::string LayoutName();
    static bool IsGrid() { return LayoutName() == GridLayout; }

    // Hides every bar and scroll view, then shows those of the current layout.
    void CustomizeLobby();
    // The list of the current layout (nullptr when the scene has none).
    lobby::GameList* GameList() const;
};

}  // namespace features::lobby
