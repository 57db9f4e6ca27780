#pragma once
// The group's single sign-on as the program's provider sees it: one sign-in that shows the
// group's sign-in page over the app and ends signed in, closed by the player, or failed.
//
//   kalvo.SignIn([](const KalvoSignOnResult& r) {
//       if (r.status == KalvoSignOnStatus::SignedIn) use(r.accessToken);
//   });
//
// Rules: calls from the main thread; answers on the main thread in a later frame. Access tokens
// are secrets: never write one to a log line.

#include <functional>
#include <string>

namespace platform::device {

enum class KalvoSignOnStatus { SignedIn, Closed, Failed };

struct KalvoSignOnResult {
    KalvoSignOnStatus status = KalvoSignOnStatus::Failed;
    std::string accessToken;  // with SignedIn
    std::string userId;       // with SignedIn
    bool newsletter = false;
    bool termsAccepted = false;
    std::string error;  // with Failed
};

class IKalvoSignOnService {
public:
    virtual ~IKalvoSignOnService() = default;
    virtual void SignIn(std::function<void(const KalvoSignOnResult&)> onResult) = 0;
};

}  // namespace platform::device
