/*
 * Collects box and label commands in one process-wide state while a pass runs. RunPass raises the
 * event, the handlers call the draw functions, and the gathered list goes to the caller; draw
 * calls outside a pass add nothing.
 */
#include "platform/ui/ImmediateGui.h"

#include <utility>

namespace platform::ui {
namespace {

struct GuiState {
    engine::Event<> pass;
    bool inPass = false;
    std::vector<GuiCommand> commands;
};

GuiState& Current() {
    static GuiState state;
    return state;
}

}  // namespace

engine::Subscription ImmediateGui::Subscribe(std::function<void()> handler) {
    return Current().pass.SubscribeScoped(std::move(handler));
}

void ImmediateGui::DrawBox(const Rect& rect, const engine::Color& color) {
    auto& state = Current();
    if (state.inPass) {
        state.commands.push_back({GuiCommand::Kind::Box, rect, color, {}, 0});
    }
}

void ImmediateGui::DrawLabel(const Rect& rect, std::string text, int fontSize,
                             const engine::Color& color) {
    auto& state = Current();
    if (state.inPass) {
        state.commands.push_back({GuiCommand::Kind::Label, rect, color, std::move(text), fontSize});
    }
}

std::vector<GuiCommand> ImmediateGui::RunPass() {
    auto& state = Current();
    // A handler that calls RunPass gets an empty list, so the commands gathered so far by the
    // outer pass survive.
    if (state.inPass) {
        return {};
    }
    // A throwing handler must not leave the GUI in a pass for ever.
    struct PassScope {
        GuiState& state;
        explicit PassScope(GuiState& s) : state(s) { state.inPass = true; }
        ~PassScope() { state.inPass = false; }
    } scope(state);
    // Drops what a pass ended by an exception may have left behind.
    state.commands.clear();
    state.pass.Raise();
    return std::exchange(state.commands, {});
}

bool ImmediateGui::InPass() {
    return Current().inPass;
}

}  // namespace platform::ui
