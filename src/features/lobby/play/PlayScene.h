#pragma once
// PlayScene: the play scene's controller (namespace features::lobby). It shows one game's page
// in a PlaySceneWebView with the top bar, the bottom bar and the teaser tabs around it, and
// serves both compiled-in play scenes.
//
//   scenes.GoToPlayScene(game, 500);   // Activate: second "play" with "minBet"/"defaultBet" 500
//   scenes.GoToLobbyScene();           // Deactivate: bars out, page gone, lobby after 0.5 s
//
// Activate: the game ("game", else the catalogue's fallbackGameSlug or the build's default
// game; none: back to the lobby), the loader's children on, "Activate Play Scene" ("overlay"),
// the handed-in transition under transitionContent, the bars and tabs placed outside the
// screen, breadcrumb "StartGame", the game first in the played history, the bottom bar's right
// part and the rudevav bar's rows for the game and bet, a fresh hidden web
// view initialised with its margins and the scroll fix, then the second "play" with
// "userDefinedBet". The session's page loads into the view; once it has loaded the transition
// hides (after RevealDelay for the games of delayedPublishers): bars and tabs slide in, the
// transition's icon goes, and half a second later the page shows, half a second after that the
// "event" teaserable's game teaser opens. A failed session or a failed page load reveals
// nothing: the transition stays and its home button leads back; over a failed page the
// pageFailedNotice tells the player so.
//
// Home: the top bar's HomeButtonName button and the platform's back key (Escape, while no
// overlay or popup shows) both lead back to the lobby (ReturnToLobby).
//
// While playing, the page is hidden whenever an overlay or a popup opens (notification toasts
// excepted) and shown again once none is left.
//
// Deactivate: bars and tabs slide out, the game teaser closes, the page goes at once; after
// ExitDuration "Deactivate Play Scene" and onComplete. Without onComplete (parking the freshly
// loaded scene) only the loader's children go off.
//
// Rules: main thread only; it sits on the play scene's root object, which stays active.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/TopBarContent.h"
#include "core/data/GamesCategory.h"
#include "core/scenes/IPlayScene.h"
#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"

namespace platform::ui {
class RectTransform;
}

namespace features::lobby {

class BottomBar;
class GameTeaser;
class PlaySceneWebView;
class RudevavBar;
class TabTeaserList;

class PlayScene : public core::scenes::SceneController, public core::scenes::IPlayScene {
public:
    using Parameter = foundation::SceneParameter;

    // Layout (UI units): where the bars and tabs sit hidden; shown, all are at 0.
    // The top bar hides by its whole height (its holder is lower than the bar it carries).
    static constexpr double TopBarHiddenY = content::TopBarHeight;
    static constexpr double BottomBarHiddenY = -114;
    static constexpr double TabsHiddenX = -134;
    static constexpr double TabsRightHiddenX = 134;
    static constexpr double SlideDuration = 0.5;
    static constexpr double TeaserSlideDuration = 0.3;
    static constexpr double RevealDelay = 2.0;
    static constexpr double ShowPageDelay = 0.5;
    static constexpr double EventTeaserDelay = 0.5;
    static constexpr double ExitDuration = 0.5;
    static constexpr std::string_view HideTransitionActionId = "hide-transition";
    // The publishers whose pages get RevealDelay: a partner's and the maker's own.
    static constexpr std::string_view PartnerPublisher = "gamomat";
    static constexpr std::string_view OwnPublisher = "vantaro";
    // The top bar's home button (the transition has a HomeButton of its own).
    static constexpr std::string_view HomeButtonName = "PlayHomeButton";

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> topBarPhone;
    platform::engine::Ref<platform::engine::Object> topBarTablet;
    platform::engine::Ref<BottomBar> bottomBar;
    platform::engine::Ref<RudevavBar> rudevavBar;
    platform::engine::Ref<TabTeaserList> tabTeaser;
    platform::engine::Ref<platform::engine::Object> tabTeaserContainer;
    platform::engine::Ref<TabTeaserList> tabRightTeaser;
    platform::engine::Ref<platform::engine::Object> tabRightTeaserContainer;
    platform::engine::Ref<GameTeaser> gameTeaser;
    platform::engine::Ref<platform::engine::Object> webViewContainer;
    platform::engine::Ref<platform::engine::Object> transitionContent;
    // Shown over the transition while the page failed to load.
    platform::engine::Ref<platform::engine::Object> pageFailedNotice;
    platform::engine::TemplateBuilder webViewTemplate;
    std::string fallbackGameSlug;
    // Publishers whose pages need a while after loading before they can be shown.
    std::vector<std::string> delayedPublishers;
    // The scene's own transition view (the one it starts with).
    void SetTransition(core::scenes::IBaseSceneTransition* transition);

    // --- IPlayScene
    GamePtr Game() const override { return _game; }
    void ShowGameTeaser(core::feature::BaseTeaserable& teaserable) override;
    platform::engine::Scene* Scene() const override;
    bool IsActive() const override { return _isActive; }
    void Activate(core::scenes::IBaseSceneTransition* transition = nullptr,
                  std::optional<Parameter> parameter = std::nullopt) override;
    void Deactivate(std::function<void()> onComplete = {}, GamePtr game = nullptr) override;
    core::scenes::IBaseSceneTransition* Transition() const override;

    void ReturnToLobby();
    // The web view of the current activation (nullptr outside one).
    PlaySceneWebView* WebView() const { return _webView.Get(); }
    const Parameter& SceneParameter() const { return _sceneParameter; }
    // True when no overlay and no popup other than a notification toast shows, and the play
    // scene is the active base scene.
    static bool OnlyPlaySceneOpen();

protected:
    void Initialize(const Parameter& parameter) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The teaser components' events.
    void SubscribeTeasers();
    void OnTabTeasersUpdated(int count);
    void OnTabRightTeasersUpdated(int count);
    void OnTapTabTeaser(core::feature::BaseTeaserable& teaserable);
    void TeaserActivated();
    void OnGameTeaserContentUpdate(platform::ui::RectTransform& area);
    void OnResetGameTeaser();

    platform::engine::Task<void> RunActivate(core::scenes::IBaseSceneTransition* transition,
                                             Parameter parameter);
    GamePtr ResolveGame() const;
    void ChooseTopBar();
    void PlaceBars(double topY, double bottomY, double leftX, double rightX, double duration);
    void OnGameSession(const std::string* url);
    void OnPageLoaded();
    void OnPageFailed();
    void HideTransition();
    void StartEntryTransition();
    void PrepareExit();
    void UpdateVisibility();
    void ActivateGameTeaser(core::feature::BaseTeaserable& teaserable);
    void SubscribeSceneEvents();
    void UnsubscribeSceneEvents();
    void SetLoaderChildren(bool active);
    void ShowPageFailedNotice(bool shown);

    GamePtr _game;
    bool _isActive = false;
    platform::engine::Ref<PlaySceneWebView> _webView;
    platform::engine::Ref<platform::engine::Object> _topBar;
    core::scenes::IBaseSceneTransition* _transition = nullptr;
    platform::engine::Ref<platform::engine::Object> _transitionObject;
    std::optional<core::data::GamesCategory> _gameStartedFromCategory;
    Parameter _sceneParameter;
    std::uint64_t _activation = 0;
    bool _pageFailed = false;
    // The back key goes home once per press.
    bool _backKeyHeld = false;
    int _tabTeaserCount = 0;
    int _tabRightTeaserCount = 0;
    bool _gameTeaserOpen = false;
    platform::engine::Subscription _pageLoaded;
    platform::engine::Subscription _pageFailedSubscription;
    platform::engine::Subscription _sceneActivated;
    platform::engine::Subscription _sceneRemoved;
    std::vector<platform::engine::Subscription> _teaserSubscriptions;
};

}  // namespace features::lobby
