/*
 * Applies the server's answers to the player's model and keeps the clock offset against the
 * server. The services come first: the constructor already reads the catalogue and cluster hooks
 * from them, Awake makes the manager reachable through Running(), Start starts the user data, and
 * LoadInitialAndRemoteConfigAsync subscribes to heartbeats before it sends the init call. The init
 * answer comes back through the callbacks built in Targets(), heartbeats pass through
 * OnSessionUpdated into the user data and on to the listeners. The static services outlive a
 * manager; callbacks that need one check first that it still exists.
 */
#include "core/data/DataManager.h"

#include <array>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/config/BuildSettings.h"
#include "core/config/Config.h"
#include "core/data/GamesModel.h"
#include "core/network/requests/user/UserAnswers.h"
#include "core/network/requests/user/UserSetResponse.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/SceneParameter.h"
#include "foundation/extensions/Text.h"

namespace core::data {
namespace {

// A function-local static, built on first use, so the services can be set before any manager
// exists and stay in place when the manager is recreated with the root object.
DataServices& ServicesStore() {
    static DataServices services;
    return services;
}

// The first three "_" parts of an announced version; nullopt with fewer parts.
std::optional<std::array<int, 3>> AnnouncedVersion(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('_', start);
        // For the last part end is npos; end - start is then larger than what is left, and substr
        // cuts it to the rest of the text. "3_14_0" gives "3", "14" and "0".
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    if (parts.size() < 3) {
        return std::nullopt;
    }
    return std::array<int, 3>{foundation::ExtensionMethods::ToInt(parts[0]),
                              foundation::ExtensionMethods::ToInt(parts[1]),
                              foundation::ExtensionMethods::ToInt(parts[2])};
}

// The app's major.minor.build, an absent build counting 0.
std::array<int, 3> AppVersion() {
    const auto* config = Configuration::Config::Running();
    // Without a running config the app counts as 0.0.0, so an announced version with a part above
    // zero in front, such as 3_14_0, is newer.
    if (!config) {
        return {0, 0, 0};
    }
    const auto version = config->AppVersion();
    return {version.Major, version.Minor, version.Build < 0 ? 0 : version.Build};
}

}  // namespace

DataManager::DataManager()
    : _user(std::make_unique<Data::UserData>()),
      _remoteConfig(std::make_unique<data::RemoteConfig>()) {
    // Create gets this manager while _games and _contentControl are still null; only the user data
    // and the remote settings exist by now. Code run by Create must not call Games() or
    // ContentControl() on it.
    auto model = GamesModel::Create(
        *this, GamesManager::Settings::FromBuildSettings(Configuration::BuildSettings::Current()),
        Services().games, Services().contentControl);
    _games = std::move(model.games);
    _contentControl = std::move(model.contentControl);
}

DataManager::~DataManager() = default;

void DataManager::SetServices(DataServices services) {
    ServicesStore() = std::move(services);
}

const DataServices& DataManager::Services() {
    return ServicesStore();
}

void DataManager::Awake() {
    _running = this;
    // User blocks of the account calls reach the live record, whichever manager installed this.
    network::UserSetResponse::SetUserBlockSink([](const network::UserResponseData& user) {
        // The manager is looked up at each call instead of being captured, so after a reload the
        // block goes to the new manager and not to a destroyed one.
        auto* manager = Running();
        if (!manager) {
            foundation::Log::Warning("No user data takes the user block of an answer",
                                     foundation::LogChannel::Mapi);
            return;
        }
        // A throw from Set, such as for a block without an id, ends here as an error line and does
        // not reach the code that delivered the answer.
        try {
            manager->User().Set(user);
        } catch (const std::exception& e) {
            foundation::Log::Error(std::string("Error while applying a user block: ") + e.what(),
                                   foundation::LogChannel::Mapi);
        }
    });
    network::UserAnswers::SetProvider([]() -> network::IUserAnswerSink* {
        auto* manager = Running();
        return manager ? &manager->User() : nullptr;
    });
}

void DataManager::Start() {
    platform::engine::Component* host = nullptr;
    if (const auto& root = Services().root) {
        host = root();
    }
    _user->Initialize(host ? *host : *this);
}

void DataManager::OnDestroy() {
    // The heartbeat subscription goes first, so that no heartbeat is applied to user data that has
    // already been stopped.
    _sessionUpdated.Reset();
    _user->Destroy();
}

// --- Server time

foundation::DateTime DataManager::ServerTime() const {
    // The offset is device minus server, so it is subtracted: a device at 1000 with an offset of
    // 60 gives a server time of 940. The cast makes the subtraction signed and 64 bits wide, which
    // also keeps a negative offset (device behind the server) correct.
    return foundation::UnixTime::ToDateTime(
        static_cast<std::int64_t>(foundation::UnixTime::CurrentTime()) - _serverTimeDifference);
}

std::chrono::system_clock::time_point DataManager::ServerTimePoint() const {
    return std::chrono::system_clock::time_point(std::chrono::seconds(
        static_cast<std::int64_t>(foundation::UnixTime::CurrentTime()) - _serverTimeDifference));
}

foundation::DateTime DataManager::CurrentServerTime() {
    if (const auto* running = Running()) {
        return running->ServerTime();
    }
    return foundation::UnixTime::ToDateTime(foundation::UnixTime::CurrentTime());
}

// --- Start-up

network::Init::InitTargets DataManager::Targets() {
    // The init answer can arrive after this manager was destroyed by a reload. The callbacks that
    // write to the manager therefore hold a Ref and skip the write when Get() returns null; the
    // others look up their target when they are called.
    platform::engine::Ref<DataManager> self = this;
    network::Init::InitTargets targets;
    targets.setCdnUrl = [](std::string url) {
        if (Configuration::BuildSettings::Current().CdnOverridden()) {
            return;  // a command-line CDN (a local backend) outranks the backend's host
        }
        if (auto* config = Configuration::Config::Running()) {
            config->SetCdnUrl(std::move(url));
        }
    };
    targets.setRemoteConfig = [self](std::int32_t revision,
                                     const foundation::json::Value& settings) {
        if (auto* manager = self.Get()) {
            manager->RemoteConfig().SetRemoteConfig(revision, settings);
        }
    };
    targets.setServerTimeDifference = [self](std::int32_t deviceMinusServer) {
        if (auto* manager = self.Get()) {
            manager->SetServerTimeDifference(deviceMinusServer);
        }
    };
    targets.setDeviceId = [self](std::string deviceId) {
        if (auto* manager = self.Get()) {
            manager->User().SetDeviceId(std::move(deviceId));
        }
    };
    targets.setContentVersionChecksum = [](std::string checksum) {
        if (const auto& set = Services().setContentVersionChecksum) {
            set(std::move(checksum));
        }
    };
    targets.setContentPackBaseUrl = [](std::string baseUrl) {
        if (const auto& set = Services().setContentPackBaseUrl) {
            set(std::move(baseUrl));
        }
    };
    // The same clock that ServerTime reads; an offset measured against another clock would shift
    // each countdown.
    targets.now = [] { return static_cast<std::int64_t>(foundation::UnixTime::CurrentTime()); };
    return targets;
}

platform::engine::Task<std::shared_ptr<const network::RequestError>>
DataManager::LoadInitialAndRemoteConfigAsync() {
    if (const auto& subscribe = Services().subscribeSessionUpdated) {
        platform::engine::Ref<DataManager> self = this;
        auto handler = [self](const HeartbeatPtr& heartbeat) {
            if (auto* manager = self.Get()) {
                manager->OnSessionUpdated(heartbeat);
            }
        };
        // Kept as a member because the subscription has to last beyond this call; OnDestroy resets
        // it. Subscribing ahead of the request means that heartbeats are already heard while init
        // is under way.
        _sessionUpdated = subscribe(handler);
    } else {
        foundation::Log::Warning("No session hands its heartbeats to the data manager");
    }

    const auto* config = Configuration::Config::Running();
    const std::string bundleId = config ? config->AppBundleId() : std::string();
    const auto& nativeDeviceId = Services().nativeDeviceId;
    const std::string dizovUniqueId = nativeDeviceId ? nativeDeviceId(bundleId) : std::string();
    foundation::Log::Print("DizovUniqueId " + dizovUniqueId);

    // Checked after the subscription was made, so a caller that catches this error still has a
    // manager that receives heartbeats.
    if (!Services().initFacts) {
        throw std::logic_error("The data manager has no facts for the init call");
    }
    auto request = std::make_shared<network::Init::InitRequest>(dizovUniqueId,
                                                                Services().initFacts(), Targets());
    co_await request->RequestAsync();
    co_return request->Error();
}

// --- Heartbeats

void DataManager::OnSessionUpdated(const HeartbeatPtr& heartbeat) {
    try {
        // Stored before the checks below, so CurrentHeartbeat also changes when the heartbeat is
        // null or its answer turns out malformed.
        _currentHeartbeat = heartbeat;
        const auto response = heartbeat ? heartbeat->Response() : nullptr;
        if (!response || !response->User) {
            throw std::runtime_error("Malformed SessionResponse.User");
        }
        // The user block goes first because it can throw; the steps after it then leave the
        // cosmetics, bonus and inventory of the previous heartbeat untouched.
        _user->Set(*response->User);
        _user->SetCosmetics(response->UserCosmetics);
        // An absent bonus keeps the earlier value, and so do absent subscriptions below. The
        // inventory and the high-roller flag work the other way: when absent they are reset to
        // empty and false.
        if (response->DailyShopBonus) {
            _user->SetDailyChipsBonus(response->DailyShopBonus->Amount,
                                      response->DailyShopBonus->NextBook);
        }
        _user->SetInventory(response->Inventory.value_or(network::InventoryResponseData{}));
        _user->SetHighroller(response->Highroller && response->Highroller->Active);
        if (response->Subscriptions) {
            if (response->Subscriptions->Chips) {
                _user->SetChipsSubscription(response->Subscriptions->Chips);
            }
            if (response->Subscriptions->Jokers) {
                _user->SetJokersSubscription(response->Subscriptions->Jokers);
            }
        }
        if (response->SignUpReminder) {
            if (const auto& show = Services().showOverlayScene) {
                show(std::string(SignUpReminderAddress),
                     foundation::SceneParameter("ExtraChips", response->SignUpReminder->Chips),
                     true);
            } else {
                foundation::Log::Warning("No scene manager to open " +
                                         std::string(SignUpReminderAddress));
            }
        }
        if (response->Update) {
            CheckForUpdateReminder(*response->Update);
        }
        // Id and name are read back from the user data, so this has to follow Set to report the
        // player of this heartbeat.
        if (const auto& setUser = Services().setCrashReporterUser) {
            setUser(_user->Id(), _user->UserName());
        }
        // Raised last, so listeners find the model fully updated. It is inside the try block: an
        // exception that leaves Raise is logged here as a failed heartbeat.
        HeartbeatReceived.Raise(heartbeat);
    } catch (const std::exception& e) {
        foundation::Log::Error(std::string("Error while applying the heartbeat: ") + e.what());
    }
}

void DataManager::TriggerHeartbeatReceived() {
    if (HeartbeatReceived.Empty() || !_currentHeartbeat) {
        return;
    }
    HeartbeatReceived.Raise(_currentHeartbeat);
}

void DataManager::CheckForUpdateReminder(
    const network::HeartbeatResponse::UpdateReminderStatus& status) {
    if (!status.Force) {
        const auto announced = AnnouncedVersion(status.CurrentVersion);
        // Arrays compare number by number from the left. With the app at 3.14.0, "3_14_1" goes on
        // to the reminder, "3_14_0" stops as equal, and "3_9_9" stops because 9 is less than 14,
        // although it would sort higher as text.
        if (!announced || *announced <= AppVersion()) {
            return;
        }
    }
    std::optional<std::int32_t> reward;
    if (status.VersionUpgrade && status.VersionUpgrade->Reward) {
        reward = status.VersionUpgrade->Reward->Chips;
    }
    foundation::SceneParameter parameters("reward", reward);
    parameters.Add("closeable", !status.Force);
    if (const auto& show = Services().showPopupScene) {
        show(std::string(UpdateReminderAddress), std::move(parameters));
    } else {
        foundation::Log::Warning("No scene manager to open " + std::string(UpdateReminderAddress));
    }
    // Both locks come after the popup was requested, since either one set earlier would also keep
    // the reminder itself from opening.
    if (status.Force) {
        if (const auto& prevent = Services().preventSceneLoading) {
            prevent();
        }
    } else if (const auto& block = Services().blockSceneForSeconds) {
        block(std::string(UpdateReminderAddress), UpdateReminderBlockSeconds);
    }
}

}  // namespace core::data
