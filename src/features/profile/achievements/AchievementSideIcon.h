#pragma once
// AchievementSideIcon: the picture beside an achievement (namespace
// features::profile::Achievements): its category's picture
// ("achievements/Images/icons/categories/<category content slug in lower case>"), or, for a
// game-bound achievement, the game's round thumbnail in place of it. A slug that names no game
// of the catalogue shows no picture.
//
//   side.SetData(*achievement);
//
// Rules: main thread only.

#include <memory>
#include <string>

#include "features/profile/achievements/AchievementsModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace core::data::Data {
class Game;
}
namespace foundation {
class SkinableImage;
}
namespace ui {
class RemoteImage;
}

namespace features::profile::Achievements {

class AchievementSideIcon : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<ui::RemoteImage> gameImage;
    platform::engine::Ref<foundation::SkinableImage> categoryImage;

    static std::string CategoryAddress(const std::string& categoryContentSlug);

    void SetData(const Achievement& achievement);
    const std::string& CategoryContentSlug() const { return _categoryContentSlug; }
    void SetCategoryContentSlug(std::string slug);
    const std::shared_ptr<core::data::Data::Game>& Game() const { return _game; }
    void SetGame(std::shared_ptr<core::data::Data::Game> game);

private:
    std::string _categoryContentSlug;
    std::shared_ptr<core::data::Data::Game> _game;
};

}  // namespace features::profile::Achievements
