#pragma once
// RudevavCatalogue: where the rudevav bar and the joker rudevav find the game catalogue
// (namespace features::lobby). The running data manager's catalogue unless a source is set
// (tests set their own); null when there is neither.
//
//   if (auto* games = RudevavCatalogue::Get()) games->GetRudevavsByGame(slug);
//
// Rules: main thread only; the source is process-wide.

#include <functional>

namespace core::data {
class GamesManager;
}

namespace features::lobby {

class RudevavCatalogue {
public:
    using Source = std::function<core::data::GamesManager*()>;

    static void SetSource(Source source);
    static core::data::GamesManager* Get();
};

}  // namespace features::lobby
