#pragma once
// AvatarLine: the avatar tab's lines in the headless player view, while the profile overlay's
// avatar tab has loaded its catalogue.
//   "Avatar tab <tab>: <slug> [(worn)] [N jokers], ..."   the shown tab's visible cells when they
//                                                          change (pictures by id; "(worn)" the
//                                                          selected cell, the price of an unowned
//                                                          one)
//   "Avatar: <hat> | <frame> | <effect>"                  the preview's cosmetics when they change
//                                                          (the groups it wears, "none" for none)

#include <string>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::profile::ProfileV2 {

class AvatarView;

class AvatarLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    // The two lines of a view ("" while it has no tab shown).
    static std::string TabLine(const AvatarView& view);
    static std::string PreviewLine(const AvatarView& view);

private:
    ui::player::LastLine _tab;
    ui::player::LastLine _preview;
};

}  // namespace features::profile::ProfileV2
