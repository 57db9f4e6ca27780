/*
 * Keeps two separate process-wide tables, one of actions and one of game contexts, keyed by
 * command name.
 */
#include "core/feature/AppCommands.h"

#include <map>
#include <utility>

namespace core::feature {

namespace {

// Built on first use, so registrations running during static initialisation find a constructed
// map.
std::map<std::string, AppCommands::Action>& Bound() {
    static std::map<std::string, AppCommands::Action> actions;
    return actions;
}

std::map<std::string, AppCommands::GameContext>& Contexts() {
    static std::map<std::string, AppCommands::GameContext> contexts;
    return contexts;
}

}  // namespace

void AppCommands::Bind(const std::string& command, Action action) {
    Bound()[command] = std::move(action);
}

// Drops both kinds of binding; an unknown command is ignored.
void AppCommands::Unbind(const std::string& command) {
    Bound().erase(command);
    Contexts().erase(command);
}

// The pointer survives binding other commands, because map nodes don't move, but Unbind of this
// command leaves it dangling.
const AppCommands::Action* AppCommands::Find(const std::string& command) {
    const auto found = Bound().find(command);
    return found == Bound().end() ? nullptr : &found->second;
}

void AppCommands::BindGameContext(const std::string& command, GameContext context) {
    Contexts()[command] = std::move(context);
}

const AppCommands::GameContext* AppCommands::FindGameContext(const std::string& command) {
    const auto found = Contexts().find(command);
    return found == Contexts().end() ? nullptr : &found->second;
}

}  // namespace core::feature
