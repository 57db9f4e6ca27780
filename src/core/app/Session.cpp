#include "core/app/Session.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/app/LegacyUserImporter.h"
#include "core/app/SignInProviders.h"
#include "core/config/Config.h"
#include "core/config/Device.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/purchase/PurchaseCloseRequests.h"
#include "core/network/requests/session/LoginRequests.h"
#include "core/network/transport/BaseRequest.h"
#include "core/network/transport/SecretMask.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Component.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/SettingsStore.h"

namespace core::app {
namespace {

namespace json = foundation::json;
using foundation::LocalStorage;
using foundation::Log;
using network::BaseRequest;
using network::HeartbeatRequest;
using platform::engine::Task;
using LoginType = LastSession::LoginType;

constexpr std::string_view kLastLoginFile = "LastLogin";
constexpr double kDefaultRefreshRate = 60;
constexpr auto kReloadGuard = std::chrono::seconds(4);

Session*& Live() {
    static Session* live = nullptr;
    return live;
}

nlohmann::ordered_json ToDocument(const json::Value& value) {
    return nlohmann::ordered_json::parse(value.Dump());
}

// Keeps a "LastLogin" that cannot be read beside the saves for inspection and frees its name.
void MoveAside(const std::string& reason) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(LocalStorage::SaveFolder()) / "LastLogin.json";
    const fs::path aside =
        file.string() + ".corrupt-" + std::to_string(foundation::UnixTime::CurrentTime());
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        fs::remove(file, error);
    }
    Log::Error("The stored login could not be read (" + reason + "); it was moved to " +
                   aside.filename().string() + " and an empty one takes its place",
               foundation::LogChannel::Session);
}

}  // namespace

// --- Creation and the stored login

Session::Session(SessionServices services)
    : _services(std::move(services)), _sessionStartedAt(foundation::UnixTime::Now()) {
    if (!_services.settings || !_services.credentials) {
        throw std::invalid_argument("Session needs the settings store and the credential store");
    }
    Live() = this;
    LoadStoredLogin();
    MoveMigrationTokenOutOfSettings();
    _sessionStartedAt = foundation::UnixTime::Now();
}

Session::~Session() {
    if (Live() == this) {
        Live() = nullptr;
    }
}

Session* Session::Current() {
    return Live();
}

void Session::InstallRequestHooks() {
    network::RequestContext::SetSessionIdProvider([]() -> std::optional<std::string> {
        Session* session = Session::Current();
        return session ? session->SessionId() : std::nullopt;
    });
    // A purchase shows in wallet, level and features at once.
    network::PurchaseCloseRequest::SetSessionRefresh([] {
        if (Session* session = Session::Current()) {
            session->Reload(true);
        }
    });
}

void Session::LoadStoredLogin() {
    std::optional<nlohmann::ordered_json> document;
    try {
        document = LocalStorage::LoadJson(kLastLoginFile);
    } catch (const foundation::LocalStorageError& e) {
        MoveAside(e.what());
        _lastSession = app::LastSession();
        PersistSession();
        return;
    }
    if (!document) {
        Log::Print("No stored login found", foundation::LogChannel::Session);
        Track("NoUnitySession");
        _lastSession = LegacyUserImporter::Process();
        PersistSession();
        return;
    }
    Log::Print("Stored login found", foundation::LogChannel::Session);
    try {
        bool fileHeldCredentials = false;
        _lastSession = app::LastSession::FromFile(json::Value::Parse(document->dump()),
                                                  _services.credentials, fileHeldCredentials);
        if (fileHeldCredentials) {
            Log::Print("Moving the stored login's credentials into the credential store",
                       foundation::LogChannel::Session);
            PersistSession();
        }
    } catch (const std::exception& e) {
        MoveAside(e.what());
        _lastSession = app::LastSession();
        PersistSession();
    }
}

void Session::MoveMigrationTokenOutOfSettings() {
    const std::string_view key = app::LastSession::kMigrationTokenKey;
    if (!_services.settings->HasKey(key)) {
        return;
    }
    std::string token;
    if (!LocalStorage::TryGetPlayerPref(key, token)) {
        token = _services.settings->GetString(key, "");  // an older version stored it raw
    }
    if (!token.empty() && !_services.credentials->Put(key, token)) {
        Log::Error("The migration token could not be moved into the credential store",
                   foundation::LogChannel::Session);
        return;
    }
    _services.settings->DeleteKey(key);
}

void Session::PersistSession() {
    try {
        LocalStorage::SaveAsJson(ToDocument(_lastSession.FileFields()), kLastLoginFile, true);
    } catch (const std::exception& e) {
        Log::Error(std::string("The stored login could not be written: ") + e.what(),
                   foundation::LogChannel::Session);
    }
    if (!_lastSession.WriteCredentials(*_services.credentials)) {
        Log::Error("The stored login's credentials could not be written",
                   foundation::LogChannel::Session);
    }
    Log::Print("New Session Data Stored (" +
                   network::SecretMask::MaskSession(_lastSession.SessionId.value_or("")) + ")",
               foundation::LogChannel::Session);
}

void Session::SetSession(const std::string& sessionId, std::int64_t validUntil, LoginType loginType,
                         bool persist) {
    _lastSession.Clear(false);
    _lastSession.SessionId = sessionId;
    _lastSession.ValidUntil = validUntil;
    _lastSession.LastLoginType = loginType;
    Track("SessionDataSet",
          {{"login_type", std::string(app::LastSession::LoginTypeName(loginType))}});
    if (persist) {
        PersistSession();
    }
}

void Session::ClearSession(bool onlySession) {
    _lastSession.Clear(onlySession);
    Track("SessionDataDeleted");
    PersistSession();
}

void Session::ClearCredentials() {
    Track("SessionDataDeleted");
    _lastSession.ClearCredentials();
    PersistSession();
}

// --- State

bool Session::HasUserData() const {
    return _services.hasUserData && _services.hasUserData();
}

std::chrono::duration<double> Session::SessionLength() const {
    return foundation::UnixTime::Now() - (_sessionStartedAt + std::chrono::milliseconds(500));
}

// --- Validation

Session::SessionResultType Session::ValidateResult(const BaseRequest* request) {
    if (!request) {
        return SessionResultType::Expired;
    }
    const auto& error = request->Error();
    if (!error) {
        return SessionResultType::Loaded;
    }
    if (error->HttpStatus == -1 || error->HttpStatus == 500) {
        return SessionResultType::Error;
    }
    switch (error->ErrorStatusCode) {
        case 4:
            return SessionResultType::Deleted;
        case 6:
            return SessionResultType::Expired;
        case 115:
            return SessionResultType::Banned;
        default:
            return SessionResultType::Error;
    }
}

Task<std::shared_ptr<HeartbeatRequest>> Session::LoadSessionDataAsync(
    std::optional<std::vector<int>> ignoreErrorCodes) {
    if (!HasSession()) {
        co_return nullptr;
    }
    const auto alive = _weak.GetRef();
    auto request = std::make_shared<HeartbeatRequest>(ignoreErrorCodes, HeartbeatFacts());
    co_await request->RequestAsync();
    if (alive && request->HasResponse()) {
        SessionUpdated.Raise(request);
    }
    co_return request;
}

Task<Session::Result> Session::LoadInitialSessionDataAsync(
    std::optional<std::vector<int>> ignoreErrorCodes) {
    const auto alive = _weak.GetRef();
    std::shared_ptr<BaseRequest> request = co_await LoadSessionDataAsync(ignoreErrorCodes);
    if (!alive) {
        co_return Result{SessionResultType::Error, request};
    }
    if (HasUserData()) {
        if (LocalStorage::GetPlayerPref("dizov2d_session_restored", false)) {
            const std::string importedId = LocalStorage::GetPlayerPref("dizov2d_userid", "");
            const std::string userId = _services.userId ? _services.userId() : std::string();
            Log::Breadcrumb("Dizov 2d restore",
                            foundation::BreadcrumbMetadata{{"dizov2d_userid", importedId},
                                                           {"unity_userid", userId}});
            if (userId == importedId) {
                Track("Dizov2dUserIdMatchSuccess");
            } else {
                Track("Dizov2dUserIdMatchFailed",
                      {{"dizov2d_userid", importedId}, {"unity_userid", userId}});
                Log::Error("Dizov2d Session Restore Failed. User Ids does not match.");
            }
            LocalStorage::SetPlayerPref("dizov2d_session_restored", false);
        }
        _numSessionLoadErrors = 0;
        co_return Result{SessionResultType::Loaded, request};
    }
    if (HasToManySessionError()) {
        co_return Result{SessionResultType::UserLogin, request};
    }
    co_return Result{ValidateResult(request.get()), request};
}

bool Session::HasToManySessionError() {
    ++_numSessionLoadErrors;
    if (_numSessionLoadErrors >= 3) {
        Log::Error("To many session load errors", foundation::LogChannel::Session);
        _numSessionLoadErrors = 0;
        return true;
    }
    return false;
}

// --- Creation

Task<Session::Result> Session::CreateSessionAsync() {
    const auto alive = _weak.GetRef();
    try {
        const auto token = _services.credentials->Read(app::LastSession::kMigrationTokenKey);
        if (token && !token->empty()) {
            Log::Print("unityMigrationToken |" + std::string(network::SecretMask::kMasked) + "|",
                       foundation::LogChannel::Startup);
            auto migration = std::make_shared<network::UnityMigrationLoginRequest>(*token);
            auto answer = co_await migration->RequestAsync();
            if (!alive) {
                co_return Result{SessionResultType::Error, migration};
            }
            if (answer) {
                _lastSession.SessionId = answer->Session->Id;
                _lastSession.ValidUntil = answer->Session->ValidUntil;
                PersistSession();
                _services.credentials->Delete(app::LastSession::kMigrationTokenKey);
                Track("Dizov2dMigrationTokenUsed");
                co_return co_await LoadInitialSessionDataAsync(std::nullopt);
            }
        }
        auto login = co_await LoginWithStoredType();
        if (!alive) {
            co_return Result{SessionResultType::Error, nullptr};
        }
        if (login) {
            co_return *login;
        }
    } catch (const std::exception& e) {
        Log::Error("CreateSessionAsync LastSession data seems corrupt. " + std::string(e.what()),
                   foundation::LogChannel::Session);
    }
    if (!alive) {
        co_return Result{SessionResultType::Error, nullptr};
    }
    co_return co_await LoadInitialSessionDataAsync(std::nullopt);
}

Task<std::optional<Session::Result>> Session::LoginWithStoredType() {
    const auto alive = _weak.GetRef();
    const app::LastSession record = _lastSession;
    std::shared_ptr<network::LoginRequestBase> request;
    std::vector<int> clearingCodes;

    bool send = true;
    LoginType storedAs = LoginType::Device;
    if (record.LastLoginType == LoginType::Email) {
        if (!record.Email || !record.Password) {
            throw std::runtime_error("the e-mail login has no e-mail or no password");
        }
        request = std::make_shared<network::EmailLoginRequest>(*record.Email, *record.Password);
        storedAs = LoginType::Email;
        clearingCodes = {100};
    } else if (const SignInProvider* provider = FindSignInProvider(record.LastLoginType)) {
        // A provider login without its token needs the player: the switch-user flow takes over.
        const std::optional<std::string>& token = record.*provider->token;
        send = token && !token->empty();
        if (send) {
            request = provider->login(LoginData{{"token", *token}});
        } else {
            SwitchUserWith(provider->kind, nullptr);
        }
        storedAs = provider->loginType;
        clearingCodes = provider->clearingCodes;
    } else {
        request = std::make_shared<network::DeviceLoginRequest>();
    }
    if (!send) {
        co_return Result{SessionResultType::UserLogin, nullptr};
    }
    StoreLoginOf(*request, storedAs);

    auto answer = co_await request->RequestAsync();
    if (!alive) {
        co_return Result{SessionResultType::Error, request};
    }
    if (!answer) {
        const auto& error = request->Error();
        if (error && std::find(clearingCodes.begin(), clearingCodes.end(),
                               error->ErrorStatusCode) != clearingCodes.end()) {
            ClearSession(false);
        }
        co_return Result{SessionResultType::UserLogin, request};
    }
    if (std::dynamic_pointer_cast<network::DeviceLoginRequest>(request)) {
        Track("DeviceLogin");
        const std::string locale =
            _services.deviceLocaleLong ? _services.deviceLocaleLong() : Device::LocaleLong();
        // No conditional inside co_await: GCC 12 evaluates the wrong arm there.
        if (_services.changeLanguage) {
            co_await _services.changeLanguage(locale);
        } else {
            co_await l10n::LocalizationManager::ChangeLanguageAsync(locale);
        }
    }
    co_return std::nullopt;
}

// --- Keeping it alive

void Session::StartSessionReloadInterval() {
    platform::engine::Component* root = _services.root ? _services.root() : nullptr;
    if (!root) {
        Log::Error("No root object hosts the heartbeat timer", foundation::LogChannel::Session);
        return;
    }
    const double rate =
        _services.sessionRefreshRate ? _services.sessionRefreshRate() : kDefaultRefreshRate;
    const auto alive = _weak.GetRef();
    foundation::ExtensionMethods::DelayAction(
        *root,
        [this, alive] {
            if (alive) {
                Reload(true);
            }
        },
        rate, -1);
}

void Session::Reload(bool force) {
    const auto now = _services.serverTime ? _services.serverTime() : foundation::UnixTime::Now();
    if (!force && _lastReloadTime && now - *_lastReloadTime < kReloadGuard) {
        Log::Warning("Reload session was called to fast.");
        return;
    }
    _lastReloadTime = now;
    ReloadHeartbeatAsync().Forget(foundation::LogChannel::Session);
}

Task<void> Session::ReloadHeartbeatAsync() {
    const auto alive = _weak.GetRef();
    std::shared_ptr<HeartbeatRequest> request;
    try {
        request = co_await LoadSessionDataAsync(std::nullopt);
    } catch (const std::exception&) {
        co_return;  // the heartbeat's own failure is logged where it happened
    }
    if (!alive) {
        co_return;
    }
    switch (ValidateResult(request.get())) {
        case SessionResultType::Expired: {
            ClearSession(true);
            ShowError(Translate("login.error_session_desc"), [this, alive] {
                if (alive) {
                    ReloadApp("Session: LoadSessionDataAsync. User Session expired");
                }
            });
            break;
        }
        case SessionResultType::Banned:
            ShowError(Translate("login.error_banned_title"), [this, alive] {
                if (alive) {
                    ReloadApp("Session: LoadSessionDataAsync. User Banned");
                }
            });
            break;
        default:
            break;
    }
}

// --- Services

void Session::Track(std::string_view event, const TrackingParameters& parameters) const {
    if (_services.track) {
        _services.track(event, parameters);
    }
}

void Session::ReloadApp(const std::string& reason) const {
    if (!_services.reload) {
        Log::Error("Nothing reloads the app (" + reason + ")", foundation::LogChannel::Session);
        return;
    }
    _services.reload(reason);
}

void Session::ShowError(const std::string& text, std::function<void()> onContinue) const {
    if (!_services.showError) {
        if (onContinue) {
            onContinue();
        }
        return;
    }
    _services.showError(text, std::move(onContinue), "");
}

std::string Session::Translate(const std::string& slug,
                               const std::optional<l10n::TextReplacement>& replacement) const {
    if (_services.translate) {
        return _services.translate(slug, replacement);
    }
    if (auto* l10n = l10n::LocalizationManager::Running()) {
        return l10n->GetTranslatedText(slug, replacement);
    }
    return "###" + slug + "###";
}

network::HeartbeatFacts Session::HeartbeatFacts() const {
    if (_services.heartbeatFacts) {
        return _services.heartbeatFacts();
    }
    network::HeartbeatFacts facts;
    if (auto* config = Configuration::Config::Running()) {
        facts.appVersion = config->AppVersion();
    }
    return facts;
}

ISingleSignOnProvider* Session::Provider(SignInProviderKind kind) const {
    return _services.provider ? _services.provider(kind) : nullptr;
}

}  // namespace core::app
