#pragma once
// MainActionButton: the header button of a message view (namespace
// features::social::Mailbox::Components). Expandable flips the arrow and raises Toggled;
// Collect raises Collect (an uncollected refund); Redirect raises Redirect. The look shows the
// remaining time of the expiry in its "ExpireTime" child when there is one.
//
//   button.Initialize(MainActionButton::Mode::Collect, record.ExpiresAt);
//   button.Toggled.Subscribe([](bool expanded) { ... });
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "foundation/UnixTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}

namespace features::social::Mailbox::Components {

class MainActionButton : public platform::engine::Component {
public:
    enum class Mode { Expandable = 0, Collect = 1, Redirect = 2 };

    // --- Set in the template
    platform::engine::Object* expandWithExpiration = nullptr;
    platform::engine::Object* expandWithoutExpiration = nullptr;
    platform::engine::Object* collectWithExpiration = nullptr;
    platform::engine::Object* collectWithoutExpiration = nullptr;
    platform::engine::Object* redirectWithExpiration = nullptr;
    platform::engine::Object* redirectWithoutExpiration = nullptr;

    platform::engine::Event<bool> Toggled;
    platform::engine::Event<> Collect;
    platform::engine::Event<> Redirect;

    void Initialize(Mode mode, const std::optional<foundation::DateTime>& expiry);
    void OnClick();
    void RefreshCollectedState();

    Mode CurrentMode() const { return _mode; }
    bool Expanded() const { return _expanded; }
    const std::string& ExpirationText() const { return _expirationDate; }

private:
    void ShowLooks();

    Mode _mode = Mode::Expandable;
    std::string _expirationDate;
    bool _expanded = false;
    platform::engine::Object* _expandArrow = nullptr;
};

}  // namespace features::social::Mailbox::Components
