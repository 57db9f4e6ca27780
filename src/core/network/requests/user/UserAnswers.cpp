#include "core/network/requests/user/UserAnswers.h"

#include <string>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::network {
namespace {

UserAnswers::Provider& Installed() {
    static UserAnswers::Provider provider;
    return provider;
}

}  // namespace

void UserAnswers::SetProvider(Provider provider) {
    Installed() = std::move(provider);
}

IUserAnswerSink* UserAnswers::For(std::string_view path) {
    if (IUserAnswerSink* sink = Installed() ? Installed()() : nullptr) {
        return sink;
    }
    foundation::Log::Warning("No user data takes the answer of " + std::string(path),
                             foundation::LogChannel::Mapi);
    return nullptr;
}

}  // namespace core::network
