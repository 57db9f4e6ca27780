// The provider buttons' visibility: by the edition (the group's own casino shows only the
// group button), by the providers the service-wrapper manager holds and the store that allows
// Google, and by the login feature's remote switches; the Apple button never shows here.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "ServicesFixture.h"
#include "core/data/RemoteConfig.h"
#include "core/feature/FeatureServices.h"
#include "platform/device/services/signin/AppleSignInStandIn.h"
#include "platform/device/services/signin/FacebookStandIn.h"
#include "platform/device/services/signin/GoogleSignInStandIn.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "screens/account/LoginFeature.h"
#include "screens/account/SSO_Button.h"
#include "services/signin/AppleSignIn.h"
#include "services/signin/FacebookSignIn.h"
#include "services/signin/GoogleSignIn.h"
#include "services/signin/KalvoSignIn.h"

namespace servicestest {
namespace {

using core::app::SignInProviderKind;
using platform::engine::Object;
using screens::account::SSO_Button;
using services::frameworks::FrameworkManager;

constexpr std::string_view kGroupId = "com.example.kalvo";

class SSO_ButtonTest : public ServicesTest {
protected:
    SSO_ButtonTest() {
        services::frameworks::FrameworkFactories factories;
        factories.kalvo = [] { return std::make_shared<services::signin::KalvoSignIn>(); };
        factories.google = [this](const std::string& id, bool allowed) {
            return std::make_shared<services::signin::GoogleSignIn>(id, allowed, &google);
        };
        factories.facebook = [this](bool allowed) {
            return std::make_shared<services::signin::FacebookSignIn>(allowed, &facebook);
        };
        factories.apple = [this] {
            return std::make_shared<services::signin::AppleSignIn>(&apple);
        };
        FrameworkManager::SetFactories(std::move(factories));
        core::feature::FeatureServices features;
        features.remoteConfig = [this] { return &remote; };
        core::feature::SetServices(std::move(features));
        auto& login = Object::Create("Login").AddComponent<screens::account::Login::Feature>();
        login.featureName = "login";
    }
    ~SSO_ButtonTest() override { core::feature::SetServices({}); }

    bool Shown(SignInProviderKind kind) {
        auto& object = Object::Create("SSO");
        object.AddComponent<platform::ui::Button>();
        object.AddComponent<SSO_Button>(kind);
        return object.ActiveSelf();
    }

    platform::device::FacebookStandIn facebook{loop};
    platform::device::GoogleSignInStandIn google{loop};
    platform::device::AppleSignInStandIn apple{loop};
    core::data::RemoteConfig remote;
};

TEST_F(SSO_ButtonTest, TheEditionTheStoreAndTheSwitchesDecideWhichButtonsShow) {
    struct Case {
        const char* label;
        std::string_view edition;
        std::string_view store;
        const char* settings;
        bool facebook;
        bool google;
        bool kalvo;
    };
    const Case cases[] = {
        {"main edition", kVantaroId, kPlayStore, "{}", true, true, false},
        {"a store without Google", kVantaroId, "amazon", "{}", true, false, false},
        {"the group's edition", kGroupId, kPlayStore, "{}", false, false, true},
        {"switched off", kVantaroId, kPlayStore,
         R"({"features": {"login": {"sso_facebook": false, "sso_google": false}}})", false, false,
         false},
        {"the group's edition ignores the switches", kGroupId, kPlayStore,
         R"({"features": {"login": {"sso_facebook": false}}})", false, false, true},
        {"another feature's switches", kVantaroId, kPlayStore,
         R"({"features": {"other": {"sso_google": false}}})", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FrameworkManager::Shutdown();
        UseTargetStore(c.store);
        UseEdition(c.edition);
        Boot();
        remote.SetRemoteConfig(1, foundation::json::Value::Parse(c.settings));
        EXPECT_EQ(Shown(SignInProviderKind::Facebook), c.facebook);
        EXPECT_EQ(Shown(SignInProviderKind::Google), c.google);
        EXPECT_FALSE(Shown(SignInProviderKind::Apple));
        EXPECT_EQ(Shown(SignInProviderKind::Kalvo), c.kalvo);
    }
}

}  // namespace
}  // namespace servicestest
