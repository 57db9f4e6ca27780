#pragma once
// The mailbox's compiled-in content: the bar teaser "mailbox/prefabs/Bar Teaser" and the
// popup "mailbox/scenes/main".
//
//   Mailbox::RegisterMailboxContent({"default"});   // before the skin index is built

#include <string>
#include <vector>

namespace features::social::Mailbox {

void RegisterMailboxContent(std::vector<std::string> skinLabels);

}  // namespace features::social::Mailbox
