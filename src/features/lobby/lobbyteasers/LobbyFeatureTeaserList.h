#pragma once
// LobbyFeatureTeaserList: the lobby's list of feature teasers (namespace features::lobby): a
// TeaserList of the kind the scene sets, with no behaviour of its own. It exists so the scene
// can tell this list from the others.
//
//   auto& features = bar.AddComponent<LobbyFeatureTeaserList>();
//   features.type = TeaserType::Feature;
//
// Rules: main thread only.

#include "ui/teasers/TeaserList.h"

namespace features::lobby {

class LobbyFeatureTeaserList : public ui::TeaserList {};

}  // namespace features::lobby
