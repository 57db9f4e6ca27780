#pragma once
// The compiled-in language popup "languageselection/scenes/LanguageSelection" (namespace
// screens::account): a titled window with a list of language rows (a button named after the
// long locale, its flag, name and a "Selected" mark) and ConfirmButton. Registered with the
// account screens' content.

#include <string>
#include <vector>

namespace screens::account {

void RegisterLanguageSelectionContent(std::vector<std::string> skinLabels);

}  // namespace screens::account
