#pragma once
// GameMatrix: the rows of the search list shown, keyed by their place in the scroll range
// (namespace features::lobby), so that the grid makes tiles only for rows in a window around
// the scroll position.
//
//   matrix.Update(list);                                     // rows of three, keys 1 .. 1/R
//   if (auto shown = matrix.GetVisibleIconInfo(0.8, 2)) ...  // the rows in the window
//
// Update: nothing for the list already held. Otherwise R rows (1 for fewer than 3 entries,
// else the entries divided by 3, rounded up), each entry's Location (column, row), and row y
// under the key min(1, max(0, 1 - y / R)).
// GetVisibleIconInfo (p, w), p the vertical normalised scroll position (1 at the top): none
// without rows; the whole list for fewer than 4 rows; otherwise the entries of the rows whose
// key lies in [p - w / R, p + w / R] (clamped to 0..1, bounds included up to
// rounding), in row order, with
// every entry of the other rows hidden.
//
// Rules: main thread only.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "features/lobby/search/GameInfo.h"
#include "platform/engine/Vector.h"

namespace features::lobby {

class GameMatrix {
public:
    static constexpr int Columns = 3;

    void Update(GameInfoListPtr list);
    std::optional<GameInfoList> GetVisibleIconInfo(double position, double window) const;

    std::size_t Count() const { return _list ? _list->size() : 0; }
    const std::shared_ptr<GameInfo>& operator[](std::size_t index) const {
        return _list->at(index);
    }
    // (columns, rows).
    platform::engine::Vector2 Dimension() const { return _dimension; }
    std::size_t RowCount() const { return _rows.size(); }
    const GameInfoListPtr& List() const { return _list; }

private:
    GameInfoListPtr _list;
    // Descending keys: the top row first.
    std::map<double, GameInfoList, std::greater<>> _rows;
    double _normalizedRowPos = 0;
    platform::engine::Vector2 _dimension;
};

}  // namespace features::lobby
