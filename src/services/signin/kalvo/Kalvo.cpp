/*
 * Keeps one process-wide instance behind static functions and hands out its Authentication. The
 * platform pointers sit in a static of their own, so they can be set before Init and outlast
 * Shutdown.
 */
#include "services/signin/kalvo/Kalvo.h"

#include <utility>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "services/signin/kalvo/Authentication.h"

namespace services::signin::kalvo {

namespace {

std::unique_ptr<Kalvo>& Single() {
    static std::unique_ptr<Kalvo> instance;
    return instance;
}

KalvoPlatform& InstalledPlatform() {
    static KalvoPlatform platform;
    return platform;
}

}  // namespace

Kalvo::Kalvo(std::unique_ptr<Authentication> auth) : _auth(std::move(auth)) {}

// Defined here because the header only forward-declares Authentication, and unique_ptr needs the
// complete type to delete it.
Kalvo::~Kalvo() = default;

void Kalvo::SetPlatform(KalvoPlatform platform) {
    InstalledPlatform() = platform;
}

const KalvoPlatform& Kalvo::Platform() {
    return InstalledPlatform();
}

Kalvo& Kalvo::Init(const std::string& clientId, const std::string& endpoint,
                   const std::string& redirectUrl) {
    auto& single = Single();
    if (single) {
        LogDebug("Already initiated");
        return *single;
    }
    // Plain new, since the private constructor is out of make_unique's reach.
    single.reset(new Kalvo(std::make_unique<Authentication>(clientId, endpoint, redirectUrl)));
    return *single;
}

Kalvo* Kalvo::Instance() {
    return Single().get();
}

Authentication* Kalvo::Auth() {
    if (!Single()) {
        foundation::Log::Error("Please call Kalvo.Init() before using any service.",
                               foundation::LogChannel::Sso);
        return nullptr;
    }
    return Single()->_auth.get();
}

void Kalvo::LogDebug(const std::string& message) {
    if (DebugMode) {
        foundation::Log::Print("[KALVO] " + message, foundation::LogChannel::Sso);
    }
}

void Kalvo::Shutdown() {
    // Destroys the Authentication as well, so pointers got from Instance or Auth dangle from here
    // on; a later Init builds a new instance.
    Single().reset();
}

}  // namespace services::signin::kalvo
