#pragma once
// Braze: the wrapper of the CRM messaging service (FrameworkManager::Braze). All its work is
// done when it is made, after start-up: it identifies the player and sets the attributes by
// which players are segmented, so they are those of the moment the app finished loading;
// every load of the root scene sends them again.
//
//   Braze braze(&crm, user, settings);    // "braze userid: 4711"
//
// Construction: "braze userid: {id}" to the console, ChangeUser(id), the e-mail only when it
// is a real one (not on the placeholder-mail domain), then the attributes:
//   "aid" affiliate, "cbid" co-brand id, "casino" (absent: "vantaro"), "last_active" the local
//   time now, "level", "wallet_chips" (single precision), "payments" their number,
//   "paymentSum" (single precision, invariant text), "registered" the account's creation,
//   "newsletter", "locale" (the user's "localeLong"), and "deeplinkscheme_android" and
//   "deeplinkscheme_ios" only when the build has them.
// Times read "yyyy-MM-ddTHH:mm:sszzz" (2026-06-15T14:30:00+02:00); the creation, a UTC moment,
// is written in UTC (+00:00).
//
// Failures: a missing service or user, or any exception, stops the remaining steps, leaves a
// breadcrumb and logs "Braze error while init: {message}".
//
// Rules: main thread only; the CRM service must outlive the call.

#include <string>

#include "foundation/UnixTime.h"
#include "services/frameworks/RuntimeFrameworkSettings.h"

namespace platform::device {
class ICrmService;
}
namespace core::data::Data {
class UserData;
}

namespace services::frameworks {

class Braze {
public:
    // user: the user data of the root object; null when there is none.
    Braze(platform::device::ICrmService* crm, const core::data::Data::UserData* user,
          const RuntimeFrameworkSettings& settings);

    // The date-time as "yyyy-MM-ddTHH:mm:sszzz", the offset of its own clock (Utc: +00:00).
    static std::string FormatDateTime(const foundation::DateTime& dateTime);
};

}  // namespace services::frameworks
