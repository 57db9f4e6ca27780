/*
 * Runs a message view's header button: the mode decides which look is shown and which event a
 * click raises. Initialize must come first, as it sets the mode and the remaining-time text from
 * which ShowLooks picks the timed or the untimed look. ShowLooks also stores the arrow that
 * OnClick flips, and RefreshCollectedState later turns the button into an expandable one.
 */
#include "features/social/mailbox/MainActionButton.h"

#include "core/data/DataManager.h"
#include "features/social/mailbox/MailboxViewRules.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

namespace features::social::Mailbox::Components {

namespace {

using platform::engine::Object;

void Show(Object* look, bool shown) {
    if (look) {
        look->SetActive(shown);
    }
}

// Shows one of the pair and returns its arrow; the remaining time goes into the timed look.
Object* ShowPair(Object* withExpiration, Object* withoutExpiration, const std::string& time) {
    Object* shown = time.empty() ? withoutExpiration : withExpiration;
    // Both looks are switched before the null check, so the unused one is hidden even if the
    // wanted one is not set.
    Show(withExpiration, !time.empty());
    Show(withoutExpiration, time.empty());
    if (!shown) {
        return nullptr;
    }
    if (!time.empty()) {
        if (Object* label = shown->Find("ExpireTime")) {
            if (auto* text = label->GetComponent<platform::ui::Text>()) {
                text->SetText(time);
            }
        }
    }
    return shown->Find("Arrow");
}

}  // namespace

void MainActionButton::Initialize(Mode mode, const std::optional<foundation::DateTime>& expiry) {
    _mode = mode;
    // The text is worked out once and does not count down. With under an hour left it is empty, so
    // the untimed look appears as if there were no expiry.
    if (expiry) {
        _expirationDate =
            ViewRules::RemainingTime(*expiry, core::data::DataManager::CurrentServerTime());
    }
    ShowLooks();
}

void MainActionButton::ShowLooks() {
    Show(redirectWithExpiration, false);
    Show(redirectWithoutExpiration, false);
    if (_mode == Mode::Collect) {
        Show(expandWithExpiration, false);
        Show(expandWithoutExpiration, false);
        ShowPair(collectWithExpiration, collectWithoutExpiration, _expirationDate);
        return;
    }
    Show(collectWithExpiration, false);
    Show(collectWithoutExpiration, false);
    // The arrow belongs to the look now shown, so it has to be fetched again whenever the looks
    // change.
    _expandArrow = ShowPair(expandWithExpiration, expandWithoutExpiration, _expirationDate);
}

void MainActionButton::OnClick() {
    switch (_mode) {
        case Mode::Expandable:
            _expanded = !_expanded;
            if (_expandArrow) {
                // A y scale of -1 mirrors the arrow vertically, 1 puts it back.
                _expandArrow->GetTransform().SetLocalScale({1, _expanded ? -1.0 : 1.0, 1});
            }
            Toggled.Raise(_expanded);
            break;
        case Mode::Collect:
            Collect.Raise();
            break;
        case Mode::Redirect:
            Redirect.Raise();
            break;
    }
}

void MainActionButton::RefreshCollectedState() {
    // The mode must change before ShowLooks, which reads it to swap the collect look for the
    // expand look.
    _mode = Mode::Expandable;
    ShowLooks();
}

}  // namespace features::social::Mailbox::Components
