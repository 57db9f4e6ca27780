#pragma once
// CategoriesController: the scrollable column of the inventory scene: the special row first,
// then one row per regular category in ascending CategoryId from the top, then the head
// message. Built once per scene from the held inventory; later changes only update items.
//
// Rules: main thread only.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "features/progression/boosterinventory/BoosterData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace platform::ui {
class CanvasGroup;
class ScrollRect;
}  // namespace platform::ui
namespace ui {
class Jukebox;
}

namespace features::progression::BoosterInventoryV2 {

class BoostersCategory;
class SpecialBoosterCategory;

class CategoriesController : public platform::engine::Component {
public:
    static constexpr std::string_view RowTemplateAddress = "boosterinventoryv2/Prefabs/Category";

    // --- Set in the content
    SpecialBoosterCategory* specialCategory = nullptr;
    platform::engine::Object* loader = nullptr;
    platform::engine::Object* content = nullptr;
    std::string categoryPrefab{RowTemplateAddress};
    platform::ui::ScrollRect* nestedScrollRect = nullptr;
    platform::engine::Object* headMessage = nullptr;
    platform::ui::CanvasGroup* canvasGroup = nullptr;

    static bool IsSpecial(const std::string& type);

    void Initialize(const DataResponse& inventory, const std::string& startCategory,
                    ui::Jukebox* jukebox);
    void UpdateView(const CategoryMap& categories, ModifiedBy reason);
    void ScrollToCategory(const std::string& type, std::function<void()> onComplete = {});

    bool IsBuilt() const { return _built; }
    // The regular rows in map order (category key of DataByType to row).
    const std::vector<std::pair<std::string, BoostersCategory*>>& Categories() const {
        return _categories;
    }

private:
    BoostersCategory* Row(const std::string& key) const;
    platform::engine::Routine ScrollRoutine(std::string type, std::function<void()> onComplete);

    std::vector<std::pair<std::string, BoostersCategory*>> _categories;
    bool _built = false;
};

}  // namespace features::progression::BoosterInventoryV2
