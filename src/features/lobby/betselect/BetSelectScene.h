#pragma once
// BetSelectScene: the scene controller of every bet-select popup (namespace features::lobby).
// The play flow opens the popup with the parameters "game" (Data::Game), "session" (the game
// session of the first "play") and "onSelectBet" (a callback taking the chosen 64-bit bet);
// the popup's bet-select component shows the bets and reports the choice here.
//
//   SceneParameter parameters("game", game);
//   parameters.Add("session", session);
//   parameters.Add("onSelectBet", std::function<void(std::int64_t)>(...));
//   scenes.ShowPopupScene("rudevavbet/scenes/BetSelect", parameters);
//
// A missing "game" or "session" logs "No game supplied!" / "No session supplied!" and closes
// the popup: there is nothing to choose a bet for. A choice calls "onSelectBet" with the bet
// (without one it logs "No 'onSelectBet' callback provided!"); the popup does not close
// itself then, the play flow closes every popup before it opens the play scene.
//
// Rules: main thread only.

#include <cstdint>
#include <string_view>

#include "core/scenes/SceneController.h"

namespace features::lobby {

class BetSelect;

class BetSelectScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view NoGameError = "No game supplied!";
    static constexpr std::string_view NoSessionError = "No session supplied!";
    static constexpr std::string_view NoCallbackError = "No 'onSelectBet' callback provided!";

    // --- Set in the scene
    BetSelect* betSelect = nullptr;

    void OnSelectBet(std::int64_t bet);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    core::scenes::SceneParameter _sceneParameter;
};

}  // namespace features::lobby
