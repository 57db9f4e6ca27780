#pragma once
// ForwardingParser<T>: the main socket's parser for a component that reads its own pushes. It
// hands each message to the component's ParseMessage while the component lives; after that
// the messages are dropped, so a late push never reaches a destroyed feature.
//
//   socket.AddParser("suite_user_jokerRudevav",
//   std::make_shared<ForwardingParser<Feature>>(*this));

#include "core/network/socket/IMessageParser.h"
#include "platform/engine/Ref.h"

namespace core::network {

template <class T>
class ForwardingParser : public IMessageParser {
public:
    explicit ForwardingParser(T& target) : _target(target) {}

    void ParseMessage(const foundation::json::Value& message) override {
        if (auto* target = _target.Get()) {
            target->ParseMessage(message);
        }
    }

private:
    platform::engine::Ref<T> _target;
};

}  // namespace core::network
