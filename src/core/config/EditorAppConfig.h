#pragma once
// EditorAppConfig: what a development run reports instead of detecting it from the device.
//
// In a development run (Device::RunningOnDevice is false) Config takes the environment,
// platform, store, edition, version and the local-text-mapping switch from here. Device
// builds never read it. The build settings file may carry its values ("editor" section);
// test accounts are a developer's local settings and are set in code, never committed.

#include <optional>
#include <string>
#include <vector>

#include "core/config/ApiServiceConfig.h"
#include "core/config/BuildTypes.h"

namespace core::Configuration {

class EditorAppConfig {
public:
    struct UserLogin {
        std::string mail;
        std::string password;
    };

    ApiServiceConfig::Server apiServer = ApiServiceConfig::Server::Staging1;
    CasinoPlatform platform = CasinoPlatform::Android;
    VendorStore targetStore = VendorStore::Google;
    BundleName appBundle = BundleName::AndroidVantaro;
    bool useLocalTextMapping = false;
    std::string appVersion;
    bool useAutoLogin = false;
    std::vector<UserLogin> stagingUsers;
    std::vector<UserLogin> liveUsers;

    ApiServiceConfig::Server ApiServer() const { return apiServer; }
    CasinoPlatform Platform() const { return platform; }
    VendorStore TargetStore() const { return targetStore; }
    BundleName AppBundle() const { return appBundle; }
    bool UseLocalTextMapping() const { return useLocalTextMapping; }
    const std::string& AppVersion() const { return appVersion; }
    // The first test account of the list, only when auto-login is on.
    std::optional<UserLogin> LiveUser() const { return FirstOf(liveUsers); }
    std::optional<UserLogin> StagingUser() const { return FirstOf(stagingUsers); }

private:
    std::optional<UserLogin> FirstOf(const std::vector<UserLogin>& users) const {
        if (!useAutoLogin || users.empty()) {
            return std::nullopt;
        }
        return users.front();
    }
};

}  // namespace core::Configuration
