/*
 * Connects the parameters a popup was opened with to its bet buttons. Initialize checks the game
 * and session and passes them to BetSelect::Setup, together with a callback that leads back to
 * OnSelectBet. The opener's own callback is looked up only when a bet is chosen.
 */
#include "features/lobby/betselect/BetSelectScene.h"

#include <functional>
#include <memory>
#include <utility>

#include "core/data/Game.h"
#include "features/lobby/betselect/BetSelect.h"
#include "features/lobby/betselect/BetSelectLogChannel.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Ref.h"

namespace features::lobby {

namespace {

constexpr std::string_view LogTag = features::lobby::BetSelectLogChannel;

}  // namespace

void BetSelectScene::Initialize(const core::scenes::SceneParameter& parameter) {
    // Kept for the whole life of the popup, because OnSelectBet reads "onSelectBet" from it long
    // after this call has ended.
    _sceneParameter = parameter;
    std::shared_ptr<core::data::Data::Game> game;
    std::shared_ptr<BetSelect::PlaySessionData> session;
    foundation::ExtensionMethods::TryGetValueAs(parameter, "game", game);
    foundation::ExtensionMethods::TryGetValueAs(parameter, "session", session);
    // Each value is checked separately before the common exit, so both errors are logged when both
    // are missing.
    if (!game) {
        foundation::Log::Error(NoGameError, LogTag);
    }
    if (!session) {
        foundation::Log::Error(NoSessionError, LogTag);
    }
    if (!game || !session) {
        CloseScene();
        return;
    }
    if (!betSelect) {
        foundation::Log::Error("Bet-select popup '" + Name() + "' has no bet buttons", LogTag);
        return;
    }
    const platform::engine::Ref<BetSelectScene> self(this);
    betSelect->Setup(std::move(game), std::move(session), [self](std::int64_t bet) {
        if (auto* scene = self.Get()) {
            scene->OnSelectBet(bet);
        }
    });
}

void BetSelectScene::OnSelectBet(std::int64_t bet) {
    // The handler is read into a local, so the call does not depend on the stored parameters if
    // the choice closes this popup.
    std::function<void(std::int64_t)> onSelectBet;
    foundation::ExtensionMethods::TryGetValueAs(_sceneParameter, "onSelectBet", onSelectBet);
    if (!onSelectBet) {
        foundation::Log::Error(NoCallbackError, LogTag);
        return;
    }
    onSelectBet(bet);
}

}  // namespace features::lobby
