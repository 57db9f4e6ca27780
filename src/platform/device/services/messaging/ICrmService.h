#pragma once
// The CRM messaging service as the program's CRM wrapper sees it: the current user, the
// e-mail, custom attributes for segmentation, the push token, and in-app messages it shows.
//
//   crm.ChangeUser("4711");
//   crm.SetEmail("ada@example.com");
//   crm.SetCustomAttribute("level", std::int64_t{12});
//   crm.SetCustomAttribute("wallet_chips", 1.5e9f);
//
// Rules: calls from the main thread; messages arrive on the main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform::device {

using CrmValue = std::variant<std::string, std::int64_t, float, double, bool>;

struct CrmMessage {
    std::string id;
    std::string title;
    std::string body;
    std::map<std::string, std::string> extras;
};

class ICrmService {
public:
    virtual ~ICrmService() = default;
    virtual void ChangeUser(const std::string& userId) = 0;
    virtual void SetEmail(const std::string& email) = 0;
    virtual void SetCustomAttribute(const std::string& key, CrmValue value) = 0;
    virtual void RegisterPushToken(const std::string& token) = 0;
    virtual void SetInAppMessageHandler(std::function<void(const CrmMessage&)> handler) = 0;
};

}  // namespace platform::device
