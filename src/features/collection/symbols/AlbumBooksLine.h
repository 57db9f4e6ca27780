#pragma once
// AlbumBooksLine: the album's "Album books: ..." once its lists are built, "Album book: ..."
// once a book is shown with its race, and the booster opening's "Booster: ..." as it goes on;
// each line once per change.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::collection::Symbols {

class AlbumBooksLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _lists;
    ui::player::LastLine _book;
    ui::player::LastLine _booster;
};

}  // namespace features::collection::Symbols
