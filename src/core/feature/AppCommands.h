#pragma once
// AppCommands: the deep-link app commands that belong to a feature, bound by that feature's
// registration (namespace core::feature). The command table of the screens layer names every
// command; the ones a feature owns run what the feature bound, so the table includes no
// feature:
//
//   registration.AddHooks([] {
//       AppCommands::Bind("open_clubs", [](const std::string&) { Feature::OpenFeature(); });
//   });
//   if (const auto* action = AppCommands::Find("open_clubs")) (*action)(argument);
//
// The commands that start a game with a feature's context bind the context instead: the
// table chooses the game, the feature answers the game's parameters, or none while it is not
// active (then nothing starts):
//
//   AppCommands::BindGameContext("start_game_with_journey",
//                                [] { return SceneParameter("event", journeyTeaser); });
//
// A command nobody bound is not available: the table warns and does nothing.
//
// Rules: main thread only; bindings are process-wide (a later Bind replaces the action).

#include <functional>
#include <optional>
#include <string>

#include "foundation/SceneParameter.h"

namespace core::feature {

class AppCommands {
public:
    // Runs with the command's argument ("app_cmd_param", empty when the link has none).
    using Action = std::function<void(const std::string& argument)>;
    using GameContext = std::function<std::optional<foundation::SceneParameter>()>;

    static void Bind(const std::string& command, Action action);
    static void Unbind(const std::string& command);
    // The bound action, or null.
    static const Action* Find(const std::string& command);

    static void BindGameContext(const std::string& command, GameContext context);
    // The bound context, or null.
    static const GameContext* FindGameContext(const std::string& command);
};

}  // namespace core::feature
