#pragma once
// LegacyUserImporter: keeps the account of a player who updates from the previous app
// generation. On the first start, when there is no stored login yet, it builds the login
// record from the previous generation's session and auto-login files, copies its level
// tracking flags, device id and migration token into this app's stores, and later hands over
// its favourite games.
//
//   LegacyUserImporter::SetServices(services);        // the application, once
//   LastSession imported = LegacyUserImporter::Process();   // Session, when "LastLogin" is absent
//   LegacyUserImporter::RestoreLocalSlotFavorites();  // favourites, when they have no key yet
//
// The previous generation's files live in the app's internal data folder (the native bridge
// names it): session.cfg, autologin.cfg, localConfig.json and ______deviceId.cfg, each one JSON
// object read by key without regard to case. They are read at most once per process for one
// folder, in that order, and never changed. A missing file is normal (a fresh installation)
// and gives a line ending in " not found"; a file that cannot be read ends the reading there
// with an error line and a crash report, and the import goes on with the files read before.
//
// What it writes: the true level flags ("appsFlyerEventLevelGreater5" ...), the device id
// "dizov2DSavedDeviceId", "dizov2d_userid" and "dizov2d_session_restored" into the settings
// store; the migration token only into the credential store. Nothing of the import stops the
// start-up. Tokens and passwords are never written to a log line.
//
// Rules: main thread only; a static class.

#include <exception>
#include <functional>
#include <string>

#include "core/app/LastSession.h"
#include "core/base/KpiHook.h"

namespace platform::storage {
class CredentialStore;
}

namespace core::app {

class LegacyUserImporter {
public:
    struct Services {
        // NativeBridge::GetInternalDataPath; empty: nothing to import.
        std::function<std::string()> internalDataPath;
        // Reports a handled exception to the crash reporter.
        std::function<void(const std::exception& error)> reportException;
        KpiHook track;
        // Where the migration token goes; none: it is dropped with an error line.
        platform::storage::CredentialStore* credentials = nullptr;
    };

    static void SetServices(Services services);

    // The record built from the previous generation's files; an empty record when there is
    // nothing to import.
    static LastSession Process();
    // Stores the previous generation's favourite games, without duplicates and in their order,
    // as "played_games_favorites"; nothing when it had none.
    static void RestoreLocalSlotFavorites();
    // The previous generation's device id; empty when its file was not read.
    static std::string ProcessDeviceId();
};

}  // namespace core::app
