#pragma once
// AppsFlyer: the wrapper of the attribution service. It starts the SDK with the build's
// developer key and sends the tracking manager's attribution events, each tagged with the
// current user's id.
//
//   AppsFlyer appsFlyer(&attribution, settings.appsFlyerAppDevKey);
//   appsFlyer.Track("af_login", {{"af_level", "12"}});
//
// Construction switches the SDK's debug mode off, initialises it with the developer key (no
// conversion-data listener), starts it and raises Initialized. An exception on the way leaves
// a breadcrumb with its text and the error "Appsflyer error while init: " with the message;
// the key itself is never logged. Track catches nothing.
//
// Rules: main thread only; the attribution service must outlive the wrapper.

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace platform::device {
class IAttributionService;
}

namespace services::frameworks {

class AppsFlyer {
public:
    // The standard parameter names the client uses.
    struct Parameter {
        static constexpr std::string_view CustomerUserId = "af_customer_user_id";
        static constexpr std::string_view Level = "af_level";
        static constexpr std::string_view Revenue = "af_revenue";
        static constexpr std::string_view Currency = "af_currency";
        static constexpr std::string_view ContentId = "af_content_id";
        static constexpr std::string_view ContentType = "af_content_type";
        static constexpr std::string_view Param1 = "af_param_1";
    };

    AppsFlyer(platform::device::IAttributionService* attribution, const std::string& devKey);
    AppsFlyer(const AppsFlyer&) = delete;
    AppsFlyer& operator=(const AppsFlyer&) = delete;

    // Raised at the end of a successful construction.
    platform::engine::Event<> Initialized;

    // Sets the customer user id to the current user's id, then sends the event.
    void Track(const std::string& eventName, const std::map<std::string, std::string>& values);

private:
    platform::device::IAttributionService* _attribution;
};

}  // namespace services::frameworks
