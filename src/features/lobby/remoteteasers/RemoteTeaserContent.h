#pragma once
// The compiled-in content of the remote teasers (namespace features::lobby::RemoteTeaser): the
// generic remote-image views of the kinds (DynamicRemoteTeaserable::GenericViewAddress) and
// the full-screen overlay "teaser/Fullscreen Teaser Remote Image Scene".
//
//   RemoteTeaser::RegisterRemoteTeaserContent({"default"});   // before the skin index is built
//
// A view: a button over the whole view, the picture (RemoteImage), a spinner until the picture
// arrives and the countdown box (CountDown with its label). The overlay: the background
// picture over the whole screen, the action button (Button) carrying its picture, and a
// CloseButton.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::lobby::RemoteTeaser {

void RegisterRemoteTeaserContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::RemoteTeaser
