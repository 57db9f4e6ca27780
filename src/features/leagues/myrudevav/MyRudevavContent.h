#pragma once
// The compiled-in scenes and templates of the personal rudevav (namespace
// features::leagues::MyRudevav): the bar and feature teasers, the toast, the lucky-numbers,
// not-enough-numbers, info and warning popups and the wheel overlay.

#include <string>
#include <vector>

namespace features::leagues::MyRudevav {

void RegisterMyRudevavContent(std::vector<std::string> skinLabels);

}  // namespace features::leagues::MyRudevav
