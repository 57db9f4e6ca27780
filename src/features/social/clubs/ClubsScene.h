#pragma once
// ClubsScene: the clubs overlay "clubs/scenes/Clubs" (namespace features::social::Clubs). A
// player without a club sees the pages "Club Info", "Create Club" and the search; a confirmed
// member the club's tabs (overview, messages, challenges, ranks, rudevav) in "Club Main View".
//
//   scenes.ShowOverlayScene("clubs/scenes/Clubs", SceneParameter("goto", std::string("rudevav")));
//
// Every clubs update picks the page by the player's status and raises what the state calls
// for: the pending, refused and banned notifications, one accept popup per update for a leader
// with join requests, the level-up and rank-up scenes (the first update of a club only records
// level and rank), the rudevav-win scene for an open win. A ban that has ended (by the server
// clock; a ban without an end counts as ended) reloads the player's club state once per ban
// end while the scene is open. Leaving the club forgets the page history.
//
// The title follows the active page or tab: "clubs.header_text_" + its name in lower case,
// blanks as "_".
//
// Rules: main thread only. Subscribes when initialised, unsubscribes when destroyed.

#include <cstdint>
#include <optional>
#include <string>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
class LocalizedText;
class SwitchViewController;
class SwitchViewManager;
}  // namespace ui

namespace features::social::Clubs {

class ClubsInfoVideo;
class Feature;

class ClubsScene : public core::scenes::SceneController {
public:
    static constexpr const char* InfoPage = "Club Info";
    static constexpr const char* MainPage = "Club Main View";
    static constexpr const char* CreatePage = "Create Club";
    static constexpr const char* SearchPage = "Search";
    static constexpr const char* LevelUpSceneAddress = "clubs/scenes/LevelUp";
    static constexpr const char* RankUpSceneAddress = "clubs/scenes/RankUp";
    static constexpr const char* RudevavWinSceneAddress = "clubs/scenes/RudevavWin";

    // --- Set in the scene
    platform::engine::Ref<ui::SwitchViewManager> subViews;
    platform::engine::Ref<ui::SwitchViewManager> clubMainView;
    platform::engine::Ref<ui::LocalizedText> headerText;
    platform::engine::Ref<platform::engine::Object> infoPanel;
    platform::engine::Ref<ClubsInfoVideo> infoVideo;
    platform::engine::Ref<platform::engine::Object> rudevavButton;
    platform::engine::Ref<ui::DefaultButton> createButton;
    platform::engine::Ref<ui::DefaultButton> findButton;
    platform::engine::Ref<ui::DefaultButton> searchButton;

    // The tab a "goto" value opens: the five tab names in any case, "club Info" otherwise.
    static std::string GotoTab(const std::string& value);
    // The title slug of a page or tab object's name.
    static std::string HeaderSlug(const std::string& viewName);

    // The open overlay's controller; nullptr while none is open.
    static ClubsScene* Current();
    // The shown page, or the shown tab inside "Club Main View" ("overview" for "club Info"), in
    // lower case; "" for none.
    std::string ShownViewName() const;

    void BackOrClose();
    void CreateClub();
    void JoinRandomClub();
    void ShowSearch() { ShowPage(SearchPage); }
    void ToggleVideoTutorial();
    void OnFeatureUpdated(Feature& feature);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void ApplyTitle(const ui::SwitchViewController& view);
    void SetTitle(const std::string& slug);
    void ShowPage(const char* name);
    void SetMainButtonsDisabled(bool disabled);
    void CheckNewRequests(Feature& feature);
    void CheckLevelAndRank(Feature& feature);
    void CheckRudevavWin(Feature& feature);
    void CheckBan(Feature& feature);

    bool _wasInClub = false;
    // The ban end whose reload was sent (the ban-less end reads as 0).
    std::optional<std::int64_t> _reloadedBanEnd;
    platform::engine::Subscription _updated;
    platform::engine::Subscription _subViewActivated;
    platform::engine::Subscription _mainViewActivated;
};

}  // namespace features::social::Clubs
