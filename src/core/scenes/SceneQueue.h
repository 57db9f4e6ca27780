#pragma once
// SceneQueue: the ordered list of scenes of one kind that wait to be shown, with the one item
// it has handed out (shown or loading) and, for overlays, one step of history
// (namespace core::scenes). ScenesManager holds two: overlays and popups.
//
//   SceneQueue popups(SceneType::Popup);
//   popups.AddScene("levelup/scenes/LevelUp", SceneParameter("level", 12), {});
//   std::shared_ptr<SceneQueueItem> next;
//   if (popups.TryGetNext(next)) manager.ShowScene(...);      // next is now current
//   ...the scene is gone...
//   popups.EvaluateCurrent("levelup/scenes/LevelUp");          // releases it
//
// The first item of the list is the one shown or next to show; later items wait. The queue
// itself opens nothing: the scene manager decides when to show what TryGetNext hands out.
// Every change logs on the channel "overlay".
//
// Rules: main thread only. Items are shared so that the current and previous items keep their
// identity while the list changes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SceneParameter.h"
#include "platform/engine/EnumTraits.h"

namespace platform::engine {
class Scene;
}

namespace core::scenes {

using foundation::SceneParameter;

// The kind a scene is opened as.
enum class SceneType : std::int32_t {
    Base = 0,     // lobby or play scene; never queued
    Popup = 1,    // dialog over everything
    Overlay = 2,  // full-screen feature scene
};

// "Base", "Popup" or "Overlay".
std::string_view SceneTypeName(SceneType type);

// Called with the scene once it has been activated (or was already open).
using SceneCallback = std::function<void(platform::engine::Scene& scene)>;

struct SceneQueueItem {
    std::string Address;
    std::optional<SceneParameter> Parameter;
    SceneCallback Callback;
    // The queue never shows this item by itself; whoever added it shows it.
    bool BlockAutoQueueShow = false;
};

class SceneQueue {
public:
    using ItemPtr = std::shared_ptr<SceneQueueItem>;

    explicit SceneQueue(SceneType type) : _type(type) {}

    SceneType Type() const { return _type; }
    const ItemPtr& CurrentScene() const { return _current; }
    const ItemPtr& PreviousScene() const { return _previous; }
    const std::vector<ItemPtr>& QueuedScenes() const { return _queue; }

    // Appends (insertAtFixedPosition < 0) or inserts at that index (clamped to the list);
    // refuses an address already listed unless allowDuplicates. True when added.
    bool AddScene(std::string address, std::optional<SceneParameter> parameter,
                  SceneCallback callback, bool blockQueueShow = false, bool allowDuplicates = false,
                  int insertAtFixedPosition = -1);
    // Right behind the first item, or appended to an empty list.
    bool AddNextScene(std::string address, std::optional<SceneParameter> parameter,
                      SceneCallback callback, bool blockAutoQueueShow = false,
                      bool allowDuplicates = true);
    // Hands out the first item unless it is already the current one.
    bool TryGetNext(ItemPtr& next);
    // Releases the current item when it has this address.
    void EvaluateCurrent(std::string_view address);
    bool TryReleaseAndNext(std::string_view address, ItemPtr& next);
    // The current item becomes the history (none clears it).
    void SetPreviousScene();
    void ClearPreviousItem();
    // Every item with the address (no log).
    void Remove(std::string_view address);
    bool Contains(std::string_view address) const;

private:
    SceneType _type;
    std::vector<ItemPtr> _queue;
    ItemPtr _current;
    ItemPtr _previous;
};

}  // namespace core::scenes

template <>
struct platform::engine::EnumTraits<core::scenes::SceneType> {
    using enum core::scenes::SceneType;
    static constexpr std::array<EnumEntry<core::scenes::SceneType>, 3> entries{{
        {Base, "Base"},
        {Popup, "Popup"},
        {Overlay, "Overlay"},
    }};
};
