// The device and config: the active skin, the framework build number, the Android target
// store, translated texts, the website of the legal links; the remote images loaded through the
// remote assets.

#include <functional>
#include <string>
#include <utility>

#include "app/App.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "content/SceneSkeleton.h"
#include "core/config/BuildSettings.h"
#include "core/config/Config.h"
#include "core/config/Device.h"
#include "core/data/RemoteConfig.h"
#include "foundation/assets/SkinManager.h"
#include "services/frameworks/AndroidTargetStore.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/frameworks/RuntimeFrameworkSettings.h"
#include "ui/RemoteImage.h"

namespace app::wiring {

namespace {

std::string FrameworkBuildNumber() {
    auto* app = Running();
    return app ? app->RuntimeFrameworkSettings().buildNumber : std::string();
}

// The side menu's legal links start with it: the build's framework settings.
std::string WebsiteUrl() {
    return services::frameworks::RuntimeFrameworkSettings::FromBuildSettings(
               core::Configuration::BuildSettings::Current())
        .websiteUrl;
}

std::string AndroidTargetStoreName() {
    auto* store = services::frameworks::FrameworkManager::Instance().AndroidTargetStore();
    return store ? store->StoreName() : std::string();
}

// Without remote assets the image loads as none at once.
void LoadRemoteImage(std::string address,
                     std::function<void(ui::RemoteImageServices::TexturePtr)> onFinished) {
    auto* app = Running();
    if (!app || !app->RemoteAssets()) {
        onFinished(nullptr);
        return;
    }
    app->RemoteAssets()->Load(std::move(address),
                              [onFinished](core::Configuration::RemoteAssets::Image image) {
                                  onFinished(std::move(image));
                              });
}

}  // namespace

void InstallConfig() {
    core::app::DeviceServices device;
    device.activeSkin = [] { return foundation::SkinManager::ActiveSkin().value_or(""); };
    core::app::Device::SetServices(std::move(device));

    core::Configuration::ConfigServices config;
    config.frameworkBuildNumber = &FrameworkBuildNumber;
    config.androidTargetStoreName = &AndroidTargetStoreName;
    config.translatedText = &content::Translated;
    core::Configuration::Config::SetServices(std::move(config));
    core::data::RemoteConfig::SetWebsiteUrlSource(&WebsiteUrl);

    ui::RemoteImageServices images;
    images.load = &LoadRemoteImage;
    ui::RemoteImage::SetServices(std::move(images));
}

}  // namespace app::wiring

namespace app {

core::Configuration::RemoteAssetsServices RemoteAssetsServices(App& app) {
    core::Configuration::RemoteAssetsServices remote;
    remote.host = platform::engine::Ref<platform::engine::Component>(&app);
    const auto& limits = core::Configuration::BuildSettings::Current().Limits();
    remote.maxPictureBytes = limits.pictureBytes;
    remote.maxListBytes = limits.catalogueBytes;
    return remote;
}

}  // namespace app
