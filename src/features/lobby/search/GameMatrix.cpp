/*
 * Splits a list into rows of three keyed by scroll position and picks the rows near a given
 * position. Update must have stored a list first; GetVisibleIconInfo then returns the entries in
 * reach and hides the others.
 */
#include "features/lobby/search/GameMatrix.h"

#include <algorithm>

namespace features::lobby {

void GameMatrix::Update(GameInfoListPtr list) {
    // Lists are compared by pointer, so a list changed in place would keep its old rows.
    if (list == _list) {
        return;
    }
    _list = std::move(list);
    _rows.clear();
    const std::size_t length = Count();
    std::size_t rows = 1;
    if (length >= Columns) {
        // Rounds up: 7 entries give 2 full rows plus 1, while 6 give exactly 2.
        rows = length / Columns + (Columns * (length / Columns) < length ? 1 : 0);
    }
    _dimension = {static_cast<double>(Columns), static_cast<double>(rows)};
    _normalizedRowPos = 1.0 / static_cast<double>(rows);
    GameInfoList row;
    std::size_t column = 0;
    std::size_t y = 0;
    for (std::size_t i = 0; i < length && y < rows; ++i) {
        const auto& entry = (*_list)[i];
        if (entry) {
            entry->Location = {static_cast<double>(column), static_cast<double>(y)};
        }
        row.push_back(entry);
        ++column;
        // The second condition closes a last row with fewer than three entries.
        if (column == Columns || i + 1 == length) {
            const double key = std::min(
                1.0, std::max(0.0, 1.0 - static_cast<double>(y) / static_cast<double>(rows)));
            _rows.emplace(key, std::move(row));
            row.clear();
            column = 0;
            ++y;
        }
    }
}

std::optional<GameInfoList> GameMatrix::GetVisibleIconInfo(double position, double window) const {
    if (_rows.empty()) {
        return std::nullopt;
    }
    if (_rows.size() < 4) {
        return *_list;
    }
    // With 6 rows and a window of 2 the reach is 1/3; position 0.5 covers keys 1/6 to 5/6, which
    // are five rows.
    const double reach = _normalizedRowPos * window;
    // Keys and bounds come from different sums: 1 - 4/6 lies a rounding above 2 * (1/6).
    constexpr double Slack = 1e-9;
    const double low = std::max(0.0, std::min(1.0, position - reach)) - Slack;
    const double high = std::max(0.0, std::min(1.0, position + reach)) + Slack;
    GameInfoList visible;
    for (const auto& [key, row] : _rows) {
        const bool inside = key >= low && key <= high;
        for (const auto& entry : row) {
            if (!entry) {
                continue;
            }
            if (inside) {
                visible.push_back(entry);
            } else {
                // The method is const, yet it changes the shared entries' tiles.
                entry->Hide();
            }
        }
    }
    return visible;
}

}  // namespace features::lobby
