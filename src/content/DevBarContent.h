#pragma once
// The developer bar's compiled-in scene, registered under the engine name "DevBar" (namespace
// content): a full-screen overlay with the bar's buttons in two rows at the top, the open
// scenes on the left, the log console on the right and a text input for a content key.
//
//   content::RegisterDevBarContent();     // before the summon can open it
//
// Rules: main thread only.

namespace content {

void RegisterDevBarContent();

}  // namespace content
