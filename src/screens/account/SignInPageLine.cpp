/*
 * Writes a line when the shown sign-in page changes; with no page it forgets the last one, so the
 * same page is written again when reopened.
 */
#include "screens/account/SignInPageLine.h"

#include <string>

#include "services/signin/kalvo/Authentication.h"
#include "services/signin/kalvo/Kalvo.h"

namespace screens::account {

void SignInPageLine::Update() {
    using services::signin::kalvo::Kalvo;
    const std::string page = Kalvo::Instance() ? Kalvo::Auth()->ShownPage() : std::string();
    if (page.empty()) {
        _last.Clear();
        return;
    }
    if (_last.Changed(page)) {
        WriteLine("Sign-in page: " + page);
    }
}

}  // namespace screens::account
