#pragma once
// RudevavBarRowBase: one row of the play scene's rudevav bar, bound to a game and to the
// position of its rudevav in that game's rudevav list (namespace features::lobby). The bar
// calls SetRudevav when it shows the row; the standard, joker and jumbo rows override it.
//
//   row.SetRudevav("book-of-vantaro", 0, 500);   // slug, index, the bet chosen for the session
//
// Rules: main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace core::data::Data {
class Rudevav;
}

namespace features::lobby {

class RudevavBarRowBase : public platform::engine::Component {
public:
    using RudevavPtr = std::shared_ptr<core::data::Data::Rudevav>;

    const std::string& GameSlug() const { return _gameSlug; }
    void SetGameSlug(std::string slug) { _gameSlug = std::move(slug); }
    int RudevavIndex() const { return _rudevavIndex; }
    void SetRudevavIndex(int index) { _rudevavIndex = index; }

    // Stores slug and index; the bet is the rows' own business.
    virtual void SetRudevav(const std::string& gameSlug, int index, std::int64_t userDefinedBet);
    // The row's rudevav in the catalogue; none when the game or the index is not there.
    RudevavPtr GetRudevav() const;
    // What the row shows, in one line for the headless player view ("" for nothing).
    virtual std::string Summary() const { return {}; }

private:
    std::string _gameSlug;
    int _rudevavIndex = 0;
};

}  // namespace features::lobby
