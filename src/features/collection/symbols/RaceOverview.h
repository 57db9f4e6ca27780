#pragma once
// RaceOverview: the race of the shown book, one division at a time (namespace
// features::collection::Symbols): title and crown of the division, the bet a player needs to
// race in it, its top rows and the player's own row. It starts on gold; the arrows step through
// bronze, silver and gold cyclically. An answer without exactly three divisions is not drawn
// (the view keeps what it shows) and logged. The avatars come from the cache; an answer of the
// cache after the view has gone changes nothing.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "features/collection/symbols/SymbolsRace.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
}

namespace features::collection::Symbols {

class RaceUser;

class RaceOverview : public platform::engine::Component {
public:
    // --- Set in the scene
    std::vector<platform::engine::Ref<RaceUser>> raceUsers;
    platform::engine::Ref<RaceUser> playerUser;
    platform::engine::Ref<foundation::SkinableImage> crown;
    platform::engine::Ref<foundation::SkinableText> raceTitle;
    platform::engine::Ref<ui::LocalizedText> minBet;
    platform::engine::Ref<ui::LocalizedText> qualifyInfo;

    void SetDivisions(std::vector<Division> divisions);
    const std::vector<Division>& Divisions() const { return _divisions; }
    RaceDivision DivisionToDisplay() const { return _divisionToDisplay; }
    void SetDivisionToDisplay(RaceDivision division);
    const Division* ActiveDivision() const;
    void NextDivision();
    void PreviousDivision();
    void Display();
    // "gold: 5 ranked, you 3" (or "you -"); "-" before any divisions.
    std::string RaceText() const;

protected:
    void OnDestroy() override { _destroyed = true; }

private:
    void FillAvatarDataAndDisplay();

    RaceDivision _divisionToDisplay = RaceDivision::Gold;
    std::vector<Division> _divisions;
    bool _destroyed = false;
};

}  // namespace features::collection::Symbols
