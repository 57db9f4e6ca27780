#pragma once
// The compiled-in scenes of the e-mail registration (namespace screens::account): the sign-up
// layer "singlesignonlayer/SSOLayer", the form "emailregistration/scenes/EmailRegistration"
// and the notice "emailregistration/scenes/EmailRegistrationPending".

#include <string>
#include <vector>

namespace screens::account {

void RegisterEmailRegistrationContent(std::vector<std::string> skinLabels);

}  // namespace screens::account
