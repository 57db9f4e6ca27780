#pragma once
// The mailbox popup "mailbox/scenes/main" and its two message views, built in code.
//
//   Mailbox::RegisterMailboxSceneContent({"default"});   // before the skin index is built

#include <string>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::social::Mailbox {

void RegisterMailboxSceneContent(const std::vector<std::string>& skinLabels);
// The view of a Default message and of a Large one (taller background).
void BuildDefaultMessage(platform::engine::Object& root);
void BuildLargeMessage(platform::engine::Object& root);

}  // namespace features::social::Mailbox
