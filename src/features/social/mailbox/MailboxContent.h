#pragma once
// The mailbox's compiled-in templates: the bar teaser "mailbox/prefabs/Bar Teaser".
//
//   Mailbox::RegisterMailboxContent({"default"});   // before the skin index is built

#include <string>
#include <vector>

namespace features::social::Mailbox {

void RegisterMailboxContent(std::vector<std::string> skinLabels);

}  // namespace features::social::Mailbox
