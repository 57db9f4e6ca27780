#pragma once
// SupportNotification: the top bar's marker of unread support-chat messages (namespace ui).
// It asks the support chat for the unread count when it wakes and after every heartbeat;
// the icon shows while the count is above 0. Show opens the chat and clears the marker.
//
// The count's callback may come from another thread: it goes through the main loop's
// dispatcher before it touches the marker, and a count that arrives after the marker is gone
// is dropped. Without a support chat the marker stays as the scene left it; a failed request
// keeps the last state.
//
// Rules: main thread only, but for the count's callback (see above).

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace ui {

class SupportNotification : public platform::engine::Component {
public:
    platform::engine::Object* supportIcon = nullptr;

    bool HasMessage() const { return _hasMessage; }
    void Show();
    void UpdateState();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply(int count);

    bool _hasMessage = false;
    platform::engine::Subscription _sessionUpdated;
};

}  // namespace ui
