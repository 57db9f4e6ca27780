/*
 * Keeps an icon in step with the number of unread support messages. Awake and each session update
 * call UpdateState, which sends a request; the answer comes back through the dispatcher and ends
 * in Apply. Show opens the chat and clears the mark itself.
 */
#include "ui/SupportNotification.h"

#include <memory>

#include "core/app/Session.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/ButtonServices.h"

namespace ui {

void SupportNotification::Awake() {
    if (ButtonServices::Get().unreadSupportMessages) {
        UpdateState();
    }
    // The handler holds a bare this, so OnDestroy must drop the subscription before the object
    // goes.
    if (auto* session = core::app::Session::Current()) {
        _sessionUpdated = session->SessionUpdated.SubscribeScoped(
            [this](const std::shared_ptr<core::network::HeartbeatRequest>&) { UpdateState(); });
    }
}

void SupportNotification::OnDestroy() {
    _sessionUpdated.Reset();
}

void SupportNotification::UpdateState() {
    const auto& ask = ButtonServices::Get().unreadSupportMessages;
    auto* loop = platform::engine::Loop::Current();
    if (!ask || !loop) {
        return;
    }
    // The dispatcher lives with the loop, which outlives every marker. The other thread only
    // copies the Ref; it is read on the main thread.
    auto* dispatcher = &loop->GetDispatcher();
    ask([dispatcher, self = platform::engine::Ref<SupportNotification>(this)](int count) {
        dispatcher->Post([self, count] {
            if (auto* marker = self.Get()) {
                marker->Apply(count);
            }
        });
    });
}

void SupportNotification::Apply(int count) {
    _hasMessage = count > 0;
    if (supportIcon) {
        supportIcon->SetActive(_hasMessage);
    }
}

void SupportNotification::Show() {
    // Cleared without waiting for a new count; a later answer above 0 sets the mark again.
    _hasMessage = false;
    if (const auto& show = ButtonServices::Get().showSupportChat) {
        show();
    }
    if (supportIcon) {
        supportIcon->SetActive(false);
    }
}

}  // namespace ui
