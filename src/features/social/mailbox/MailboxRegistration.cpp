// The mailbox: the feature, its bar teaser and popup, its player-view lines, its log channel
// and its hooks.

#include <string>
#include <vector>

#include "core/feature/FeatureRegistry.h"
#include "features/social/mailbox/MailboxContent.h"
#include "features/social/mailbox/MailboxController.h"
#include "features/social/mailbox/MailboxFeature.h"
#include "features/social/mailbox/MailboxLine.h"
#include "features/social/mailbox/MailboxLogChannel.h"
#include "features/social/mailbox/MailboxViewLine.h"

namespace {

// The acknowledgement's draw and server come from the running app; a new app starts there.
void InstallHooks() {
    features::social::Mailbox::Network::Controller::SetServices({});
}

}  // namespace

CASINO_FEATURE_REGISTRATION(social, mailbox) {
    namespace Mailbox = features::social::Mailbox;
    registration.AddComponent<Mailbox::Feature>("Mailbox", "mailbox", 710);
    registration.AddContent(&Mailbox::RegisterMailboxContent);
    registration.AddLogChannel(Mailbox::LogChannelName);
    registration.AddHooks(&InstallHooks, [] { return std::vector<std::string>{}; });
    registration.AddPlayerLine<Mailbox::MailboxLine>();
    registration.AddPlayerLine<Mailbox::MailboxViewLine>();
}
