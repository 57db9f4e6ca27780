#pragma once
// BoosterOpenFoundScene: the popup "symbols/scenes/BoosterOpen" that opens a booster pack
// (namespace features::collection::Symbols). A pack still Open shows sealed ("x-mas2" exactly:
// the green pack) while "symbols/user/booster-pack/open" is sent; its answer's current pack
// carries the cards. A failed open, or a current pack without cards after it, logs
// "Booster pack <id> could not be opened." and closes: nothing is dealt from a missing pack.
// The player opens the pack by swiping across it (BoosterCutter, whose onCut counts a cut and
// whose onPackOpened calls PackOpened): the unboxing layer fades, and the cards are dealt face
// down into a fan (up to 10 cards) or a grid (11 or more), new cards first, then better-bet,
// then duplicates, and turned over; a pack opened before the answer came is dealt when it
// comes. Collect sends "symbols/user/booster-pack/collect" and closes when both the request
// and the animation are done. A pack already Collectable is dealt at once.
//
// Rules: main thread only. Every wait resumes only while the popup exists; the pack opens and
// the collect runs once.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

namespace ui {
class RemoteImage;
}

namespace features::collection::Symbols {

class CollectingCard;

class BoosterOpenFoundScene : public core::scenes::SceneController {
public:
    enum class Layout { None, Fan, Grid };
    static constexpr std::size_t FanLimit = 10;

    // --- Set in the scene
    std::function<CollectingCard&(platform::engine::Object& parent)> cardPrefab;
    platform::engine::Ref<platform::engine::Object> cardStack;
    platform::engine::Ref<platform::engine::Object> cardFan;
    platform::engine::Ref<platform::engine::Object> cardGrid;
    platform::engine::Ref<platform::engine::Object> boosterUnboxing;
    platform::engine::Ref<platform::engine::Object> boosterPackUnboxing;
    platform::engine::Ref<platform::engine::Object> boosterPackGreenUnboxing;
    platform::engine::Ref<ui::RemoteImage> bookHeadline;
    platform::engine::Ref<platform::engine::Object> collectButton;

    static Layout LayoutFor(std::size_t cards);

    // The open popup, or null.
    static BoosterOpenFoundScene* Current();
    // "Booster: 1 cut | opened | 5 cards (fan)" as the opening goes on.
    std::string StateText() const;

    // A cut of the pack (the cutter's onCut).
    void PackCut();
    void PackOpened();
    void Collect();
    const std::vector<platform::engine::Ref<CollectingCard>>& Cards() const { return _cards; }
    Layout CardLayout() const { return _layout; }
    bool IsCollected() const { return _collected; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    platform::engine::Task<void> OpenBoosterAsync();
    platform::engine::Task<void> CollectAsync();
    platform::engine::Routine DealRoutine();
    platform::engine::Routine HideUnboxingRoutine();
    void CreateCards();

    std::optional<BoosterPackData> _booster;
    std::vector<platform::engine::Ref<CollectingCard>> _cards;
    Layout _layout = Layout::None;
    int _cuts = 0;
    bool _opened = false;
    bool _dealt = false;
    bool _collecting = false;
    bool _collected = false;
};

}  // namespace features::collection::Symbols
