#pragma once
// The club's rank views (namespace features::social::Clubs).
//
// RankBadge shows a rank's icon; for the rank the player's club holds it also colours and
// starts the particles (a frame later). RankRewards shows an unlock's text and icon, or hides.
// RankCard draws one rank by its status: past (full line, the date it was achieved), current
// (active background, the club's level and progress) or future (its first reward). ClubRanks
// lists every rank each time it is enabled and scrolls the current one into view 0.2 s later.
// RankOverviewCard follows the clubs state with the club's rank, level and next unlock.
//
// Rules: main thread only.

#include <memory>
#include <string>
#include <vector>

#include "features/social/clubs/ClubsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector.h"

namespace foundation {
class SkinableImage;
}
namespace platform::device {
class ParticleSystem;
}
namespace platform::engine {
class Object;
}
namespace platform::ui {
class ScrollRect;
class Text;
}  // namespace platform::ui
namespace ui {
class LocalizedText;
class ProgressBar;
}  // namespace ui

namespace features::social::Clubs {

class RankBadge : public platform::engine::Component {
public:
    // --- Set in the scene
    foundation::SkinableImage* rankIcon = nullptr;
    platform::device::ParticleSystem* particles = nullptr;
    std::vector<platform::engine::Color> rankParticleColors;

    void SetRank(const ClubRank& rank);
};

class RankRewards : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::ui::Text* unlockDescription = nullptr;
    foundation::SkinableImage* unlockIcon = nullptr;

    void SetUnlockRewards(const std::optional<UnlockFeature>& unlock);
};

class RankCard : public platform::engine::Component {
public:
    static constexpr std::string_view ActiveBackground = "clubs/rank/panel_bg_active";

    // --- Set in the scene
    foundation::SkinableImage* background = nullptr;
    RankBadge* rankBadge = nullptr;
    platform::ui::Text* rankName = nullptr;
    ui::LocalizedText* level = nullptr;
    ui::ProgressBar* startP = nullptr;
    ui::ProgressBar* midP = nullptr;
    ui::ProgressBar* endP = nullptr;
    platform::engine::Object* pastRank = nullptr;
    platform::ui::Text* achievedOn = nullptr;
    platform::engine::Object* currentRank = nullptr;
    ui::LocalizedText* currentLevel = nullptr;
    ui::ProgressBar* xpBar = nullptr;
    platform::engine::Object* futureRank = nullptr;
    RankRewards* rankRewards = nullptr;

    const std::shared_ptr<ClubRank>& RankData() const { return _rankData; }
    void SetRankData(std::shared_ptr<ClubRank> rank);
    ui::ProgressBar* CurrentProgressBar() const { return _currentProgressBar; }
    void SetCurrentProgressBar(ui::ProgressBar* bar);
    void Display();
    void DisplayPast();
    void DisplayCurrent();
    void DisplayFuture();

private:
    std::shared_ptr<ClubRank> _rankData;
    ui::ProgressBar* _currentProgressBar = nullptr;
};

class ClubRanks : public platform::engine::Component {
public:
    static constexpr double ScrollDelay = 0.2;
    static constexpr double ScrollSeconds = 1.0;

    // --- Set in the scene
    platform::ui::ScrollRect* scrollRect = nullptr;
    platform::engine::TemplateBuilder rankCardPrefab;

    const std::vector<RankCard*>& Cards() const { return _rankCardInstances; }

protected:
    void OnEnable() override;

private:
    std::vector<RankCard*> _rankCardInstances;
};

class RankOverviewCard : public platform::engine::Component {
public:
    // --- Set in the scene
    RankBadge* rankBadge = nullptr;
    ui::LocalizedText* rank = nullptr;
    ui::LocalizedText* level = nullptr;
    ui::ProgressBar* rankProgress = nullptr;
    RankRewards* nextUnlocks = nullptr;

    void OnFeatureUpdated();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::social::Clubs
