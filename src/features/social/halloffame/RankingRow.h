#pragma once
// RankingRow: one leaderboard entry of the hall of fame (namespace
// features::social::HallOfFame): place (coloured for the top three), avatar and name or club,
// the ranked value and the game it was won on. A row whose avatar or club the caches do not
// hold yet waits for the cache's next change and fills itself then. ClubsRankingRow adds the
// member count, MultipliersRankingRow shows the value as a multiplier ("25x").
//
//   row.Set(item, index);     // the first ten appear one after another, 0.06 s apart
//
// Rules: main thread only. At most one subscription per cache; both end with the row.

#include <string>

#include "features/social/clubs/ClubsData.h"
#include "features/social/halloffame/HallOfFameData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace foundation {
class SkinableText;
}
namespace ui {
class Avatar;
class RemoteImage;
}  // namespace ui
namespace features::social::Clubs {
class ClubLogo;
}

namespace features::social::HallOfFame {

class RankingRow : public platform::engine::Component {
public:
    static constexpr std::string_view PlaceColorPrefix = "halloffame/colors/place_";
    static constexpr int AnimatedRows = 10;
    static constexpr double AppearStep = 0.06;
    static constexpr double AppearSeconds = 0.3;

    // --- Set in the template
    foundation::SkinableText* place = nullptr;
    ui::Avatar* avatar = nullptr;
    platform::ui::Text* userName = nullptr;
    platform::ui::Text* amount = nullptr;
    ui::RemoteImage* gameIcon = nullptr;
    platform::ui::Text* gameName = nullptr;
    platform::ui::Text* gamePublisher = nullptr;
    platform::engine::Object* extra = nullptr;
    Clubs::ClubLogo* clubLogo = nullptr;
    platform::ui::Text* clubName = nullptr;
    bool showAmountIcon = false;

    // The colour address of a place: its own for the top three, "x" for all others.
    static std::string PlaceColorAddress(int place);

    void Set(const Item& item, int index);
    void UpdateRowPlace(int position);
    virtual void SetAmount(const Item& item);
    void SetAvatar(const Item& item);
    void SetGame(const Item& item);
    void SetClub(const Item& item);
    virtual void SetClubDisplay(const Clubs::PublicGetResponse::PublicClubData& club);
    void OnTapGame();

    const Item& Entry() const { return _item; }

protected:
    void OnDestroy() override;

private:
    Item _item;
    bool _hasItem = false;
    platform::engine::Subscription _avatarChanged;
    platform::engine::Subscription _clubChanged;
    platform::tween::TweenHandle _appear;
};

class ClubsRankingRow : public RankingRow {
public:
    // --- Set in the template
    platform::ui::Text* memberCount = nullptr;

    void SetClubDisplay(const Clubs::PublicGetResponse::PublicClubData& club) override;
};

class MultipliersRankingRow : public RankingRow {
public:
    void SetAmount(const Item& item) override;
};

}  // namespace features::social::HallOfFame
