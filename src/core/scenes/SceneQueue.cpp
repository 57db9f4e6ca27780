/*
 * Keeps waiting scenes as a list of shared items and marks one of them as current. Handing an item
 * out leaves it at the front of the list, so an item that is both front and current is taken and
 * is not handed out twice. A caller therefore works in pairs: TryGetNext takes an item, and
 * EvaluateCurrent with its address, once the scene is gone, erases it and lets the next one move
 * up.
 */
#include "core/scenes/SceneQueue.h"

#include <algorithm>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::scenes {

std::string_view SceneTypeName(SceneType type) {
    return platform::engine::EnumName(type).value_or("Unknown");
}

bool SceneQueue::AddScene(std::string address, std::optional<SceneParameter> parameter,
                          SceneCallback callback, bool blockQueueShow, bool allowDuplicates,
                          int insertAtFixedPosition) {
    if (!allowDuplicates && Contains(address)) {
        foundation::Log::Print("Scene '" + address + "' already queued",
                               foundation::LogChannel::Overlay);
        return false;
    }
    // The address is copied into the item, not moved, because the log texts below still read it.
    auto item = std::make_shared<SceneQueueItem>(
        SceneQueueItem{address, std::move(parameter), std::move(callback), blockQueueShow});
    if (insertAtFixedPosition < 0) {
        _queue.push_back(std::move(item));
        foundation::Log::Print("Scene '" + address + "' added to queue (Position: " +
                                   std::to_string(_queue.size()) + ")",
                               foundation::LogChannel::Overlay);
    } else {
        // An index past the end becomes an append: 5 on a list of 2 items gives 2, while the log
        // prints the requested 5.
        const auto index =
            std::min<std::size_t>(static_cast<std::size_t>(insertAtFixedPosition), _queue.size());
        _queue.insert(_queue.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        foundation::Log::Print("Scene '" + address + "' added to queue (Position:" +
                                   std::to_string(insertAtFixedPosition) + ")",
                               foundation::LogChannel::Overlay);
    }
    return true;
}

bool SceneQueue::AddNextScene(std::string address, std::optional<SceneParameter> parameter,
                              SceneCallback callback, bool blockAutoQueueShow,
                              bool allowDuplicates) {
    // Index 1 leaves the front item, which may be the current one, in its place. An empty list has
    // no front item to stay behind, so -1 appends.
    return AddScene(std::move(address), std::move(parameter), std::move(callback),
                    blockAutoQueueShow, allowDuplicates, _queue.empty() ? -1 : 1);
}

bool SceneQueue::TryGetNext(ItemPtr& next) {
    if (_queue.empty() || _queue.front() == _current) {
        next = nullptr;
        return false;
    }
    _current = _queue.front();
    foundation::Log::Print("Scene '" + _current->Address + "' is next in queue",
                           foundation::LogChannel::Overlay);
    next = _current;
    return true;
}

void SceneQueue::EvaluateCurrent(std::string_view address) {
    if (!_current || _current->Address != address) {
        return;
    }
    // Erases by pointer, not by address, so another item with the same address keeps waiting.
    // _current still owns the item for the log text and is emptied last.
    std::erase(_queue, _current);
    foundation::Log::Print("Scene '" + _current->Address + "' removed from queue (New Size: " +
                               std::to_string(_queue.size()) + ")",
                           foundation::LogChannel::Overlay);
    _current = nullptr;
}

bool SceneQueue::TryReleaseAndNext(std::string_view address, ItemPtr& next) {
    EvaluateCurrent(address);
    return TryGetNext(next);
}

void SceneQueue::SetPreviousScene() {
    if (_current) {
        foundation::Log::Print("Set previous scene history '" + _current->Address + "'",
                               foundation::LogChannel::Overlay);
    }
    _previous = _current;
}

void SceneQueue::ClearPreviousItem() {
    foundation::Log::Print(
        "Clear previous scene history '" + (_previous ? _previous->Address : std::string()) + "'",
        foundation::LogChannel::Overlay);
    _previous = nullptr;
}

void SceneQueue::Remove(std::string_view address) {
    // Touches the list alone: an item that is also current stays in _current until EvaluateCurrent
    // releases it or TryGetNext replaces it.
    std::erase_if(_queue, [&](const ItemPtr& item) { return item->Address == address; });
}

bool SceneQueue::Contains(std::string_view address) const {
    return std::any_of(_queue.begin(), _queue.end(),
                       [&](const ItemPtr& item) { return item->Address == address; });
}

}  // namespace core::scenes
