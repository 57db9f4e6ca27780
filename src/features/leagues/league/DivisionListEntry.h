#pragma once
// DivisionListEntry: one division of the league scene's ladder (namespace
// features::leagues::League): icon, name, the rewards for promotion and for holding the
// division, the promotion and relegation thresholds and, when the division is open, its
// ranked players (LeagueUser rows) with the zone dividers between them.
//
//   entry.SetDivisionId(8);
//   entry.SetDivisionActive(true);
//   entry.SetPromotionAtRank(3);                  // the divider before rank 4
//   entry.SetRelegationAtRank(18);                // the divider before rank 18
//   entry.SetRankingUsers(division.RankingUsers); // builds the rows, once
//
// Every setter applies at once. A rank that is both one past the promotion rank and the
// relegation rank gets only the promotion divider. The player's own row (its UserId is the
// player's) is tinted black and becomes the scene's PlayerRank. Bonus: Retaining rows show
// the maintaining amount, Promotion rows the promotion amount, the others the template's.
//
// Rules: main thread only. Rows are added to what the container holds.

#include <cstdint>
#include <optional>
#include <vector>

#include "features/leagues/league/LeagueData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::ui {
class Image;
}

namespace features::leagues::League {

class LeagueUser;

class DivisionListEntry : public platform::engine::Component {
public:
    using RankingUser = DetailsResponse::RankingUser;

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> divisionIcon;
    platform::engine::Ref<foundation::SkinableText> nameText;
    platform::engine::Ref<platform::ui::Image> frameImage;
    platform::engine::Ref<foundation::SkinableText> promotionRewardText;
    platform::engine::Ref<foundation::SkinableText> promotionAmountText;
    platform::engine::Ref<foundation::SkinableText> maintainingAmountText;
    platform::engine::Ref<platform::engine::Object> promotionSection;
    platform::engine::TemplateBuilder promotionZoneDivider;
    platform::engine::TemplateBuilder relegationZoneDivider;
    platform::engine::Ref<platform::engine::Object> promotion;
    platform::engine::Ref<platform::engine::Object> noPromotion;
    platform::engine::Ref<foundation::SkinableText> promotionHeadline;
    platform::engine::Ref<foundation::SkinableText> promotionAtRank;
    platform::engine::Ref<foundation::SkinableText> leaguePoints;
    platform::engine::Ref<platform::engine::Object> relegation;
    platform::engine::Ref<platform::engine::Object> noRelegation;
    platform::engine::Ref<foundation::SkinableText> relegationHeadline;
    platform::engine::Ref<foundation::SkinableText> relegationAtRank;
    platform::engine::TemplateBuilder rowTemplate;
    platform::engine::Ref<platform::engine::Object> rowContainer;

    // --- State
    std::int32_t DivisionId() const { return _divisionId; }
    void SetDivisionId(std::int32_t id);
    std::int64_t PromotionAmount() const { return _promotionAmount; }
    void SetPromotionAmount(std::int64_t chips);
    std::int64_t MaintainingAmount() const { return _maintainingAmount; }
    void SetMaintainingAmount(std::int64_t chips);
    void SetDivisionActive(bool active);
    const std::optional<std::int32_t>& PromotionAtRank() const { return _promotionAtRank; }
    void SetPromotionAtRank(std::optional<std::int32_t> rank);
    const std::optional<std::int32_t>& ScoreNeededForPromotion() const { return _scoreNeeded; }
    void SetScoreNeededForPromotion(std::optional<std::int32_t> score);
    const std::optional<std::int32_t>& RelegationAtRank() const { return _relegationAtRank; }
    void SetRelegationAtRank(std::optional<std::int32_t> rank);
    const std::vector<RankingUser>& RankingUsers() const { return _rankingUsers; }
    void SetRankingUsers(std::vector<RankingUser> users);
    // Rebuilds the layout of the entry's parent at once.
    void SetLayoutDirty();

    static constexpr std::string_view PromotionDividerName = "PromotionDivider";
    static constexpr std::string_view RelegationDividerName = "RelegationDivider";

protected:
    void Awake() override;

private:
    platform::engine::Object& AddChild(const platform::engine::TemplateBuilder& builder,
                                       std::string name);

    std::int32_t _divisionId = 0;
    std::vector<RankingUser> _rankingUsers;
    std::optional<std::int32_t> _promotionAtRank;
    std::optional<std::int32_t> _scoreNeeded;
    std::optional<std::int32_t> _relegationAtRank;
    std::int64_t _promotionAmount = 0;
    std::int64_t _maintainingAmount = 0;
};

}  // namespace features::leagues::League
