/*
 * Pushes one snapshot of the player to the CRM service from the constructor and keeps nothing
 * afterwards. The player is identified first, then the e-mail and the attributes follow, with
 * dates passed through FormatDateTime. One try block spans the whole sequence, so the first
 * exception ends it, and calls already made are not undone.
 */
#include "services/frameworks/Braze.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "core/data/UserData.h"
#include "foundation/Log.h"
#include "foundation/extensions/Numbers.h"
#include "platform/device/services/messaging/ICrmService.h"
#include "services/frameworks/internal/WrapperFailure.h"

namespace services::frameworks {

namespace {

std::string OrDefault(const std::string& value, const char* fallback) {
    return value.empty() ? std::string(fallback) : value;
}

}  // namespace

std::string Braze::FormatDateTime(const foundation::DateTime& dateTime) {
    using namespace std::chrono;
    const auto date = dateTime.Date();
    const auto time = dateTime.TimeOfDay();
    long offsetMinutes = 0;
    if (dateTime.kind != foundation::DateTimeKind::Utc) {
        const auto universal = dateTime.ToUniversalTime();
        // The offset is the clock's own reading minus the same moment in UTC: 14:30 local against
        // 12:30 UTC gives 120 minutes, written +02:00. A Utc value skips this and keeps 0.
        offsetMinutes =
            static_cast<long>(duration_cast<minutes>(dateTime.reading - universal.reading).count());
    }
    char text[96];
    // The sign is printed on its own and the parts come from the absolute value, since / and % on
    // a negative number would put a minus into both: -210 minutes gives '-', 3 and 30, so -03:30.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld%c%02ld:%02ld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long>(time.hours().count()),
                  static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()), offsetMinutes < 0 ? '-' : '+',
                  std::labs(offsetMinutes) / 60, std::labs(offsetMinutes) % 60);
    return text;
}

Braze::Braze(platform::device::ICrmService* crm, const core::data::Data::UserData* user,
             const RuntimeFrameworkSettings& settings) {
    try {
        if (!crm) {
            throw std::runtime_error("no CRM service on this device");
        }
        if (!user) {
            throw std::runtime_error("no user data");
        }
        foundation::Log::Print("braze userid: " + user->Id());
        // Comes before the e-mail and the attributes so that they are set for this player and not
        // for whoever was current before.
        crm->ChangeUser(user->Id());
        if (user->HasRealEmail()) {
            crm->SetEmail(user->Email());
        }
        const auto now = foundation::UnixTime::ToDateTime(foundation::UnixTime::CurrentTime64());
        crm->SetCustomAttribute("aid", user->Affiliate());
        crm->SetCustomAttribute("cbid", user->CoBrand());
        crm->SetCustomAttribute("casino", OrDefault(user->Casino(), "vantaro"));
        crm->SetCustomAttribute("last_active", FormatDateTime(now));
        crm->SetCustomAttribute("level", std::int64_t{user->Level()});
        // A float holds whole numbers exactly only up to 16,777,216; larger balances arrive
        // rounded.
        crm->SetCustomAttribute("wallet_chips", static_cast<float>(user->WalletChips()));
        crm->SetCustomAttribute("payments", std::int64_t{user->Payments()});
        crm->SetCustomAttribute(
            "paymentSum", foundation::ExtensionMethods::ToStringInvariant(user->PaymentsSum()));
        crm->SetCustomAttribute("registered", FormatDateTime(user->Created()));
        crm->SetCustomAttribute("newsletter", user->NewsletterOptIn());
        crm->SetCustomAttribute("locale", user->LocaleLong());
        if (!settings.androidDeeplinkScheme.empty()) {
            crm->SetCustomAttribute("deeplinkscheme_android", settings.androidDeeplinkScheme);
        }
        if (!settings.iosDeeplinkScheme.empty()) {
            crm->SetCustomAttribute("deeplinkscheme_ios", settings.iosDeeplinkScheme);
        }
    } catch (...) {
        internal::ReportCurrentException("Braze error while init: ");
    }
}

}  // namespace services::frameworks
