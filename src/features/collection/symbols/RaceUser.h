#pragma once
// RaceUser: one row of a book's race (namespace features::collection::Symbols): the division's
// background, the rank, the name and avatar from the avatar cache, and when the player finished
// the book (a date; a tap switches to the time and back). Without an entry every text is "–".
//
// Rules: main thread only.

#include <optional>

#include "features/collection/symbols/SymbolsRace.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class Avatar;
}

namespace features::collection::Symbols {

class RaceUser : public platform::engine::Component {
public:
    static constexpr const char* Dash = "\xE2\x80\x93";

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> background;
    platform::engine::Ref<foundation::SkinableText> rank;
    platform::engine::Ref<foundation::SkinableText> userName;
    platform::engine::Ref<foundation::SkinableText> completed;
    platform::engine::Ref<ui::Avatar> avatar;

    RaceDivision Division() const { return _division; }
    void SetDivision(RaceDivision division);
    const std::optional<RankingUser>& UserData() const { return _userData; }
    void SetUserData(std::optional<RankingUser> user);
    void Display();
    void Clear();
    void DisplayFinishDate();
    void ToggleDisplay();

private:
    bool _displayTime = false;
    RaceDivision _division = RaceDivision::Gold;
    std::optional<RankingUser> _userData;
};

}  // namespace features::collection::Symbols
