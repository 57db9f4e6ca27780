// The remote teasers: the feature and its teaser views.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/remoteteasers/RemoteTeaserContent.h"
#include "features/lobby/remoteteasers/RemoteTeaserFeature.h"

// Hooks the remote teasers into the feature registry: the component that follows the heartbeat,
// and the content function that supplies what its teasers are built from.
CASINO_FEATURE_REGISTRATION(lobby, remoteteasers) {
    registration.AddComponent<features::lobby::RemoteTeaser::Feature>("RemoteTeaser",
                                                                      "remote-teaser", 230);
    registration.AddContent(&features::lobby::RemoteTeaser::RegisterRemoteTeaserContent);
}
