/*
 * Writes the open spins as one player line. Each Update builds the full text from the feature's
 * two maps, whose sorting gives the slug order, and writes it only when it differs from the last
 * one.
 */
#include "features/progression/specialspins/SpecialSpinsLine.h"

#include <string>

#include "features/progression/specialspins/SpecialSpinsFeature.h"

namespace features::progression::SpecialSpins {

void SpecialSpinsLine::Update() {
    const auto* spins = Feature::Instance();
    if (!spins || !spins->HasLoaded()) {
        _last.Clear();
        return;
    }
    std::string text;
    const auto add = [&text](const auto& counts, const char* kind) {
        for (const auto& [slug, count] : counts) {
            // Both kinds append to the same text, so the bar also separates the last free entry
            // from the first special one.
            text += (text.empty() ? "" : " | ") + slug + " " + std::to_string(count) + "x " + kind;
        }
    };
    add(spins->OpenFreeSpins(), "free");
    add(spins->OpenSpecialSpins(), "special");
    text = "Special spins: " + (text.empty() ? std::string("none") : text);
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::progression::SpecialSpins
