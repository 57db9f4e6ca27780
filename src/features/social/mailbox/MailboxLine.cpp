/*
 * Polls the feature on each Update and writes a new summary line after its Updated event has set
 * _dirty.
 */
#include "features/social/mailbox/MailboxLine.h"

#include <algorithm>
#include <string>

#include "features/social/mailbox/MailboxFeature.h"

namespace features::social::Mailbox {

void MailboxLine::Update() {
    auto* feature = Feature::Instance();
    // The stored pointer serves only for this comparison and is never dereferenced. A new instance
    // replaces the subscription; a null one just drops it.
    if (feature != _feature) {
        _feature = feature;
        _updated.Reset();
        if (feature) {
            _updated = feature->Updated.SubscribeScoped([this](Feature&) { _dirty = true; });
        }
    }
    if (!feature || !_dirty) {
        return;
    }
    // Cleared before writing, so several changes between two updates give one line.
    _dirty = false;
    const auto& messages = feature->Data().Messages();
    const auto unread = std::count_if(messages.begin(), messages.end(),
                                      [](const auto& m) { return !m->AlreadyRead; });
    WriteLine("Mailbox: " + std::to_string(messages.size()) + " messages, " +
              std::to_string(unread) + " unread");
}

}  // namespace features::social::Mailbox
