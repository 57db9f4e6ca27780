#pragma once
// LayoutInspector: what a player would see as broken in the drawn UI model (namespace render).
// It looks at every graphic CollectDrawItems gives that is visible (some alpha, a text that is
// not empty) and finds:
// - a raw text key: a text showing "###key###", the localisation's look for a key it lacks;
// - a text that does not fit its rect as the model lays it out (wider than the rect without
//   word wrapping, taller than it with wrapping; auto-size at its minimum counts as laid out),
//   unless a mask on the text or its parent clips it (a console shows what fits);
// - a graphic cut by the screen's edge: part of it, after its masks clip it, lies outside the
//   screen while it does not span that axis of the screen (a backdrop wider than the screen is
//   not cut); a graphic wholly off the screen or wholly masked is not seen and not reported;
// - a covered button: an interactable selectable on the screen whose centre a raycast gives to
//   another object of its own tree (neither the button nor below it), so a tap there misses
//   it; a popup of its own over the screen covers everything below on purpose.
//
//   for (const LayoutFinding& finding : InspectLayout()) log(finding.Describe());
//
// Rules: main thread only; a snapshot of the model as it is now (lay it out first).

#include <string>
#include <vector>

namespace render {

struct LayoutFinding {
    enum class Kind { RawKey, TextOverflow, CutByEdge, CoveredButton };

    Kind kind = Kind::RawKey;
    // The object's names from its root, "Lobby/Canvas/Title".
    std::string path;
    // What was measured, "needs 420 x 48, has 300 x 48".
    std::string detail;

    // "text overflows its box: Lobby/Canvas/Title (needs 420 x 48, has 300 x 48)"
    std::string Describe() const;
};

std::vector<LayoutFinding> InspectLayout();

}  // namespace render
