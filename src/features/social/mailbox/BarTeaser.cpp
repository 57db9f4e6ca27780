/*
 * Keeps the teaser's badge in step with the mailbox feature; without the feature the badge is left
 * as the base class set it up.
 */
#include "features/social/mailbox/BarTeaser.h"

#include "features/social/mailbox/MailboxFeature.h"
#include "platform/engine/Ref.h"

namespace features::social::Mailbox::Teasers {

void BarTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<BarTeaser> self(this);
    // The callback reaches the view through a Ref and does nothing once the view is gone.
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* view = self.Get()) {
            view->SetBadgeVisibility(updated.NewMessageAvailable());
        }
    });
    // The event reports later changes only, so the current state is applied here.
    SetBadgeVisibility(feature->NewMessageAvailable());
}

void BarTeaser::Clicked() {
    Feature::ShowMessages();
}

}  // namespace features::social::Mailbox::Teasers
