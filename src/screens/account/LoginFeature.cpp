#include "screens/account/LoginFeature.h"

#include <memory>

#include "core/app/DeepLinkManager.h"
#include "core/app/Session.h"
#include "core/data/RemoteConfig.h"
#include "core/feature/FeatureServices.h"
#include "core/network/requests/session/LoginRequests.h"
#include "core/network/transport/SecretMask.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "screens/account/LoginScene.h"

namespace screens::account::Login {

platform::engine::Task<void> Feature::InitializeAsync() {
    _deepLink = core::app::DeepLinkManager::DeepLinkActivated.SubscribeScoped(
        [this](const std::string& key, const std::string& value) {
            OnDeepLinkActivated(key, value);
        });
    return platform::engine::Task<void>::Completed();
}

void Feature::OnDestroy() {
    _deepLink.Reset();
    BaseFeature<Feature>::OnDestroy();
}

bool Feature::Switch(const char* key) const {
    const auto& source = core::feature::Services().remoteConfig;
    const core::data::RemoteConfig* remote = source ? source() : nullptr;
    return remote ? remote->GetRemoteSetting<bool>(true, "features", FeatureName(), key) : true;
}

void Feature::OnDeepLinkActivated(const std::string& key, const std::string& value) {
    if (key == DirectLoginKey) {
        DirectLogin(value);
    }
}

void Feature::DirectLogin(const std::string& hash) {
    foundation::Log::Print("Direct login with " + std::string(core::network::SecretMask::kMasked),
                           foundation::LogChannel::Login);
    platform::engine::Ref<Feature> self(this);
    auto request = std::make_shared<core::network::DirectLoginRequest>(hash);
    core::app::Session::StoreLoginOf(*request, core::app::LastSession::LoginType::Device);
    request->Request(
        [self](const std::shared_ptr<core::network::LoginResponse>&) {
            if (self) {
                LoginScene::ReloadApp(std::string(LoginSuccessReason));
            }
        },
        [self](const core::network::RequestError& error) {
            if (self) {
                foundation::Log::Error("Direct login failed: " + error.Message,
                                       foundation::LogChannel::Login);
            }
        });
}

}  // namespace screens::account::Login
