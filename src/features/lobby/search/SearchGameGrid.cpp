/*
 * Lays tiles out by arithmetic on the rectangles of the content and its viewport. Measure caches
 * the icon size and start position, and AddIcon applies those cached values to one tile, so
 * Initialize or Refresh has to run first. After the viewport, spacing or ratio changes, Refresh is
 * needed, since AddIcon does not measure.
 */
#include "features/lobby/search/SearchGameGrid.h"

#include <algorithm>

#include "features/lobby/search/GameInfo.h"
#include "features/lobby/search/RectGameIcon.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace features::lobby {

using platform::engine::Vector2;

void SearchGameGrid::Initialize(double rows, platform::engine::Object* offScreenParent) {
    _rowsAmount = rows;
    _offScreenParent = offScreenParent;
    Measure();
}

void SearchGameGrid::Measure() {
    // The order matters: the content height is computed from _iconSize, and the start position
    // reads the content's rectangle after that height has been set.
    _iconSize = CalculateIconSize();
    CalculateContentHeight(_rowsAmount);
    _startPosition = GetStartPosition(_iconSize);
}

void SearchGameGrid::Refresh() {
    Measure();
    auto& content = GetObject();
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        auto* tile = content.Child(i).GetComponent<LobbyGameSearch::RectGameIcon>();
        if (!tile) {
            break;
        }
        if (auto info = tile->Info.lock()) {
            AddIcon(info.get());
        }
    }
}

void SearchGameGrid::AddIcon(const GameInfo* info) {
    if (!info) {
        foundation::Log::Warning("Trying to add a null icon info", foundation::LogChannel::Lobby);
        return;
    }
    auto* rect = info->RTransform();
    if (!rect) {
        return;
    }
    rect->SetSizeDelta(_iconSize);
    rect->SetAnchoredPosition(CalculateIconPosition(info->Location, _startPosition, _iconSize));
}

void SearchGameGrid::Clear() {
    auto& content = GetObject();
    while (content.ChildCount() > 0) {
        // SetParent takes the child out of the content, so the next one moves up to index 0 and
        // the loop ends once the count reaches zero.
        auto& child = content.Child(0);
        child.SetActive(false);
        child.SetParent(_offScreenParent.Get(), true);
    }
}

Vector2 SearchGameGrid::CalculateIconSize() const {
    const auto* view = ViewPort();
    const double width = view ? view->GetRect().width : 0;
    // Three columns leave two gaps: a viewport 320 wide with spacing.x 10 gives (320 - 20) / 3 =
    // 100, and with goldenRatio 1.25 the height is 80. A zero ratio gives height 0 instead of a
    // division by zero.
    const double iconWidth = (width - 2 * spacing.x) / 3;
    return {iconWidth, goldenRatio != 0 ? iconWidth / goldenRatio : 0};
}

void SearchGameGrid::CalculateContentHeight(double rows) {
    const auto* view = ViewPort();
    const double viewHeight = view ? view->GetRect().height : 0;
    Content().SetSizeWithCurrentAnchors(platform::ui::RectAxis::Vertical,
                                        std::max(viewHeight, (_iconSize.y + spacing.y) * rows));
}

Vector2 SearchGameGrid::GetStartPosition(Vector2 iconSize) const {
    const auto size = Content().GetRect().Size();
    return {iconSize.x / 2 - size.x / 2, size.y / 2 - iconSize.y / 2};
}

Vector2 SearchGameGrid::CalculateIconPosition(Vector2 location, Vector2 start,
                                              Vector2 iconSize) const {
    return {start.x + location.x * (iconSize.x + spacing.x),
            start.y - location.y * (iconSize.y + spacing.y)};
}

platform::ui::RectTransform& SearchGameGrid::Content() const {
    return platform::ui::EnsureRect(GetObject());
}

platform::ui::RectTransform* SearchGameGrid::ViewPort() const {
    return Content().ParentRect();
}

}  // namespace features::lobby
