#pragma once
// UserAnswers: where the user calls find the player's data that takes their answers. The data
// manager installs the provider (the running manager's user data) when it wakes; without a
// provider, or while it has no record, an answer is dropped with a warning naming the call.
//
//   if (auto* user = UserAnswers::For(Path())) {
//       user->SetLocaleLong(_locale);
//   }
//
// Rules: main thread only.

#include <functional>
#include <string_view>

#include "core/network/requests/user/IUserAnswerSink.h"

namespace core::network {

class UserAnswers {
public:
    using Provider = std::function<IUserAnswerSink*()>;
    static void SetProvider(Provider provider);
    // The record that takes the answer of the call at path; nullptr after a warning.
    static IUserAnswerSink* For(std::string_view path);
};

}  // namespace core::network
