#pragma once
// SearchGameGrid: places the search's tiles in three columns on the list's content (namespace
// features::lobby), sized from its viewport (the content's parent).
//
//   grid.Initialize(rows, &parking);   // icon size, content height, start position
//   grid.AddIcon(info.get());          // the tile at its Location
//   grid.Clear();                      // every child parked, inactive
//
// Icon width = (viewport width - 2 spacing.x) / 3, height = width / goldenRatio; the content
// is max(viewport height, (icon height + spacing.y) * rows) high; the first tile's centre is
// (w / 2 - content width / 2, content height / 2 - h / 2) from the content's centre, and the
// tile at (c, y) sits c * (w + spacing.x) right and y * (h + spacing.y) down of it. Refresh
// measures again and places the content's children in order up to the first that is not a
// search tile.
//
// Rules: main thread only; on the content's object.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
}

namespace features::lobby {

class GameInfo;

class SearchGameGrid : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Vector2 spacing{10, 10};
    double goldenRatio = 1.3;

    void Initialize(double rows, platform::engine::Object* offScreenParent);
    void Refresh();
    void AddIcon(const GameInfo* info);
    void Clear();

    platform::engine::Vector2 CalculateIconSize() const;
    void CalculateContentHeight(double rows);
    platform::engine::Vector2 GetStartPosition(platform::engine::Vector2 iconSize) const;
    platform::engine::Vector2 CalculateIconPosition(platform::engine::Vector2 location,
                                                    platform::engine::Vector2 start,
                                                    platform::engine::Vector2 iconSize) const;

    platform::engine::Vector2 IconSize() const { return _iconSize; }
    platform::engine::Vector2 StartPosition() const { return _startPosition; }

private:
    void Measure();
    platform::ui::RectTransform& Content() const;
    platform::ui::RectTransform* ViewPort() const;

    platform::engine::Vector2 _startPosition;
    platform::engine::Vector2 _iconSize;
    double _rowsAmount = 0;
    platform::engine::Ref<platform::engine::Object> _offScreenParent;
};

}  // namespace features::lobby
