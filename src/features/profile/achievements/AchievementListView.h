#pragma once
// AchievementListView: the cards of one category's achievements (namespace
// features::profile::Achievements), filtered and ordered by the controller.
//
//   list.achievementCard = &BuildAchievementCard;   // makes one card under the content
//   list.LoadAchievement("general");                // cached: at once; else requested
//
// From its wake on it follows UserCategoryDataReceived of its slug. Every CreateList raises
// ShowFilterButtons, cards or not.
//
// Rules: main thread only. A hidden list creates nothing.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class ScrollRect;
}

namespace features::profile::Achievements {

class AchievementCard;

class AchievementListView : public platform::engine::Component {
public:
    using CardBuilder = std::function<AchievementCard&(platform::engine::Object& parent)>;

    // --- Set in the scene
    CardBuilder achievementCard;
    platform::engine::Ref<platform::engine::Object> loader;
    platform::engine::Ref<platform::engine::Object> scrollContentView;
    platform::engine::Ref<platform::ui::ScrollRect> scrollRect;

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool value, bool force);
    void LoadAchievement(const std::string& categorySlug);
    void UpdateList();
    void ReLoadList();
    void ResetListView();
    const std::string& GetCategorySlug() const { return _categorySlug; }
    std::vector<AchievementCard*> Cards() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateList();

    bool _isVisible = true;
    std::string _categorySlug;
    std::vector<platform::engine::Ref<AchievementCard>> _cards;
    platform::engine::Subscription _received;
};

}  // namespace features::profile::Achievements
