#pragma once
// DeepLinkManager: turns deep links into (key, value) events. A link such as
// "casino://open?app_cmd=shop&app_cmd_param=coins" arrives from the platform, as the link
// that launched the app or while it runs, and is raised as one DeepLinkActivated per query
// parameter, in the order of the link. The manager does not interpret keys: features react to
// their own ("app_cmd" with its argument "app_cmd_param", "dl" for a direct login).
//
//   auto s = DeepLinkManager::DeepLinkActivated.SubscribeScoped(
//       [](const std::string& key, const std::string& value) {
//           if (key != "app_cmd") return;
//           const auto* param = DeepLinkManager::Find(
//               DeepLinkManager::LastSendDeepLinkParameter(), "app_cmd_param");  // the sibling
//           Run(value, param ? *param : "");
//       });
//   DeepLinkManager::Attach(links);     // once per process: the platform's link source
//   DeepLinkManager::Activate();        // the root object, when start-up has finished
//
// Parking. While inactive (from process start until the first Activate, and after every focus
// loss) the parameters of arriving links are parked, a repeated key taking the new value in
// its old place; Activate raises them once. The state is static: it survives reloads.
//
// Parsing (ParseParameters). Only the text between the first and the second "?" counts; it is
// split at "&" into pairs and each pair at "=": the key before the first "=", the value up
// to the second (the rest is lost), neither percent-decoded. The value of "af_dp" (the
// attribution service's link) is percent-decoded and parsed as a link of its own; its
// parameters are added unless the key is already there. A pair without "=" (also the empty
// pair of "&&" or a trailing "&"), a repeated key, or an invalid "af_dp" link make the whole
// link invalid: it is dropped, and the breadcrumb "OnDeepLinkActivated: '<link>'" is the only
// trace. In that breadcrumb every "dl" value (a sign-in credential) reads "******".
//
// Rules: main thread only. A listener that throws is logged and the next parameter is still
// raised.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"

namespace platform::device {
class DeepLinkSource;
}

namespace core::app {

class DeepLinkManager {
public:
    // A link's parameters, in the order their keys first appeared.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static inline platform::engine::Event<const std::string&, const std::string&> DeepLinkActivated;

    // --- State
    static bool Active();
    static const Parameters& ParkedEvents();
    // The set being raised, or raised last.
    static const Parameters& LastSendDeepLinkParameter();
    static void SetLastSendDeepLinkParameter(Parameters parameters);

    // Makes the manager active and raises what was parked (then forgotten); nothing when
    // already active.
    static void Activate();
    static void Deactivate();

    // Listens to the platform's links and to focus losses; a launch link is handled at once
    // (and so parked until Activate). Once per process: a second call with the same live
    // source does nothing, another source replaces the first.
    static void Attach(platform::device::DeepLinkSource& source);
    // Stops listening (before the source goes).
    static void Detach();

    // An arriving link, as the platform delivers it.
    static void OnDeepLinkActivated(const std::string& link);
    // A development shortcut: raises ("app_cmd", appCmdAction) at once, without parsing,
    // parking or touching LastSendDeepLinkParameter.
    static void InvokeTest(const std::string& appCmdAction);

    // --- Pieces
    // The link's parameters; nullopt for an invalid link (see Parsing).
    static std::optional<Parameters> ParseParameters(std::string_view url);
    // The link with every "dl" value (nested "af_dp" links included) written "******".
    static std::string MaskedLink(std::string_view link);
    static const std::string* Find(const Parameters& parameters, std::string_view key);

    // Back to the state at process start (tests only); listeners stay.
    static void ResetForTesting();

private:
    static void SendEvents(Parameters parameters);
    static void ParkEvents(const Parameters& parameters);
};

}  // namespace core::app
