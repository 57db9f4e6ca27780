/*
 * Runs the play scene from activation to exit. RunActivate finds the game, creates a hidden web
 * view and asks for a game session; the session's address is loaded, and the finished load leads
 * through HideTransition to the bars sliding in and the page being shown. After that, scenes
 * opening and closing decide whether the page is visible, and the teaser slot and tab lists change
 * the room it gets. Work that ends later compares the _activation number it captured with the
 * current one, so results of an activation already left are dropped.
 */
#include "features/lobby/play/PlayScene.h"

#include <algorithm>
#include <any>

#include "core/config/Device.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/feature/BaseTeaserable.h"
#include "core/scenes/IBaseSceneTransition.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/featurebar/BottomBar.h"
#include "features/lobby/play/PlaySceneWebView.h"
#include "features/lobby/playteasers/GameTeaser.h"
#include "features/lobby/playteasers/TabTeaserList.h"
#include "features/lobby/rudevavbar/RudevavBar.h"
#include "foundation/Action.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace features::lobby {

using foundation::Log;
using foundation::LogChannel::Overlay;
using foundation::LogChannel::TeaserSystem;
using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::Task;
using platform::ui::Vector2;

namespace {

core::data::GamesManager* Games() {
    auto* data = core::data::DataManager::Running();
    return data ? &data->Games() : nullptr;
}

// Slides the object's anchored position to `to` (both axes) over `duration`.
void Slide(Object* object, Vector2 to, double duration) {
    if (!object) {
        return;
    }
    auto& rect = platform::ui::EnsureRect(*object);
    // A tween still running on this rect would go on writing its own positions against the new
    // one. Kill finds it through the SetTarget call at the end.
    platform::tween::Tweens::Kill(rect);
    // RunActivate uses this branch to put the bars off screen at once, before they slide in.
    if (duration <= 0) {
        rect.SetAnchoredPosition(to);
        return;
    }
    // The two callbacks run on later frames, when the object may be destroyed, so they hold a
    // reference and test it rather than keep the rect.
    const Ref<Object> target(object);
    platform::tween::Tweens::To<Vector2>(
        [target] {
            auto* alive = target.Get();
            return alive ? platform::ui::EnsureRect(*alive).AnchoredPosition() : Vector2{};
        },
        [target](Vector2 position) {
            if (auto* alive = target.Get()) {
                platform::ui::EnsureRect(*alive).SetAnchoredPosition(position);
            }
        },
        to, duration)
        .SetTarget(rect);
}

// A plain, case-sensitive search in the address: a popup whose address contains the word anywhere
// is treated as a toast and doesn't hide the page.
bool IsNotification(const std::string& address) {
    return address.find("Notification") != std::string::npos;
}

void SlideX(Object* object, double x, double duration) {
    if (object) {
        Slide(object, {x, platform::ui::EnsureRect(*object).AnchoredPosition().y}, duration);
    }
}

}  // namespace

// --- Scene set-up

void PlayScene::SetTransition(core::scenes::IBaseSceneTransition* transition) {
    _transition = transition;
    _transitionObject = transition ? &transition->ViewObject() : nullptr;
}

// The plain interface pointer is handed out only while _transitionObject is set, so callers test
// the result for null each time and don't keep it.
core::scenes::IBaseSceneTransition* PlayScene::Transition() const {
    return _transitionObject ? _transition : nullptr;
}

platform::engine::Scene* PlayScene::Scene() const {
    return GetObject().GetScene();
}

void PlayScene::Initialize(const Parameter& /*parameter*/) {
    SubscribeTeasers();
}

// Also when started without the scene manager (the scene's own tests).
void PlayScene::Start() {
    SubscribeTeasers();
}

void PlayScene::Update() {
    const bool held = platform::input::Input::GetKey(platform::input::Key::Escape);
    // True for the first frame of a press only: a key held for three frames gives true, false,
    // false. The held state is stored even while a popup is open, so a press that began there
    // doesn't count as a new one after the popup has closed.
    const bool pressed = held && !_backKeyHeld;
    _backKeyHeld = held;
    // An open overlay or popup takes the back key for itself.
    if (pressed && _isActive && OnlyPlaySceneOpen()) {
        ReturnToLobby();
    }
}

void PlayScene::SubscribeTeasers() {
    // Initialize and Start both come here. A filled list means the handlers are in place, and a
    // second set would run each of them twice.
    if (!_teaserSubscriptions.empty()) {
        return;
    }
    if (auto* slot = gameTeaser.Get()) {
        _teaserSubscriptions.push_back(
            slot->Activated.SubscribeScoped([this] { TeaserActivated(); }));
        _teaserSubscriptions.push_back(
            slot->Deactivated.SubscribeScoped([this] { OnResetGameTeaser(); }));
        _teaserSubscriptions.push_back(slot->ContentUpdate.SubscribeScoped(
            [this](platform::ui::RectTransform& area) { OnGameTeaserContentUpdate(area); }));
    }
    if (auto* left = tabTeaser.Get()) {
        _teaserSubscriptions.push_back(left->TeaserClicked.SubscribeScoped(
            [this](core::feature::BaseTeaserable& teaserable) { OnTapTabTeaser(teaserable); }));
        _teaserSubscriptions.push_back(left->TeasersUpdated.SubscribeScoped(
            [this](int count) { OnTabTeasersUpdated(count); }));
    }
    if (auto* right = tabRightTeaser.Get()) {
        _teaserSubscriptions.push_back(right->TeasersUpdated.SubscribeScoped(
            [this](int count) { OnTabRightTeasersUpdated(count); }));
    }
}

void PlayScene::OnDestroy() {
    // The handlers capture this scene, so they are dropped before the base class takes it down.
    _teaserSubscriptions.clear();
    UnsubscribeSceneEvents();
    _pageLoaded = {};
    _pageFailedSubscription = {};
    SceneController::OnDestroy();
}

void PlayScene::SetLoaderChildren(bool active) {
    if (auto* loader = Loader()) {
        active ? loader->EnableChildren() : loader->DisableChildren();
    }
}

// --- Activation

void PlayScene::Activate(core::scenes::IBaseSceneTransition* transition,
                         std::optional<Parameter> parameter) {
    RunActivate(transition, parameter ? std::move(*parameter) : Parameter()).Forget(Overlay);
}

PlayScene::GamePtr PlayScene::ResolveGame() const {
    GamePtr game;
    // A "game" entry that holds null counts as missing and falls through to the slugs: the scene's
    // own fallback if it is set, else the default from the settings. With neither, or without a
    // data manager, the result is null and RunActivate goes back to the lobby.
    if (foundation::ExtensionMethods::TryGetValueAs(_sceneParameter, "game", game) && game) {
        return game;
    }
    auto* games = Games();
    if (!games) {
        return nullptr;
    }
    const std::string slug = fallbackGameSlug.empty()
                                 ? games->GetSettings().defaultLastPlayedGameSlug
                                 : fallbackGameSlug;
    return slug.empty() ? nullptr : games->GetGame(slug);
}

Task<void> PlayScene::RunActivate(core::scenes::IBaseSceneTransition* transition,
                                  Parameter parameter) {
    const Ref<PlayScene> self(this);
    // Without a transition the one from before stays in use.
    if (transition) {
        SetTransition(transition);
    }
    _sceneParameter = std::move(parameter);
    _game = ResolveGame();
    if (!_game) {
        ReturnToLobby();
        co_return;
    }
    _isActive = true;
    // Marks what is started below as belonging to this activation. If this is number 5 and the
    // player leaves, Deactivate raises the counter to 6, and a callback still holding 5 does
    // nothing.
    const std::uint64_t activation = ++_activation;
    _pageFailed = false;
    _gameStartedFromCategory.reset();
    if (const std::any* stored = _sceneParameter.Find("category")) {
        // The pointer form of any_cast gives null for another type instead of throwing, so an
        // unexpected "category" leaves the value empty.
        if (const auto* category = std::any_cast<core::data::GamesCategory>(stored)) {
            _gameStartedFromCategory = *category;
        }
    }
    SetLoaderChildren(true);
    Log::Print("Activate Play Scene", Overlay);
    if (auto* view = Transition(); view && transitionContent) {
        view->ViewObject().SetParent(transitionContent.Get(), false);
    }
    ShowPageFailedNotice(false);
    ChooseTopBar();
    // A duration of 0 places the bars outside the screen without a tween, which gives
    // StartEntryTransition its starting point. ChooseTopBar has to come first, as it sets the bar
    // that is moved here.
    PlaceBars(TopBarHiddenY, BottomBarHiddenY, TabsHiddenX, TabsRightHiddenX, 0);

    Log::Breadcrumb("StartGame",
                    foundation::BreadcrumbMetadata{
                        {"gameId", _game->Id()},
                        {"gameName", _game->Name()},
                        {"gameSlug", _game->Slug()},
                        {"hasRudevav", _game->HasRudevav() ? "true" : "false"},
                        {"hasJokerRudevav", _game->HasJokerRudevav() ? "true" : "false"},
                        {"publisher", _game->Publisher()},
                    });
    std::int64_t bet = 0;
    foundation::ExtensionMethods::TryGetValueAs(_sceneParameter, "userDefinedBet", bet);
    if (auto* games = Games()) {
        games->AddGameToPlayedHistory(*_game);
    }
    if (auto* bar = bottomBar.Get()) {
        bar->UpdateRudevavDisplay();
    }
    if (auto* rows = rudevavBar.Get()) {
        rows->SetGame(_game, bet);
    }

    if (!webViewTemplate || !webViewContainer) {
        Log::Error("The play scene has no web view to show the game in", Overlay);
        co_return;
    }
    Object& object =
        platform::engine::Instantiate(webViewTemplate, "PlaySceneWebView", webViewContainer.Get());
    auto* webView = object.GetComponent<PlaySceneWebView>();
    if (!webView) {
        Log::Error("The play scene's web view template has no PlaySceneWebView", Overlay);
        Object::Destroy(object);
        co_return;
    }
    // Stored before the await, so that leaving in the meantime lets PrepareExit find the view and
    // destroy it. The check after the await also compares this field, which by then can be empty
    // or hold a newer view.
    _webView = webView;
    webView->Hide();
    co_await webView->InitializeAsync();
    // Left (or gone for another game) while the view started: nothing of it is wanted.
    if (!self || !_isActive || _activation != activation || _webView.Get() != webView) {
        co_return;
    }
    // Counts reported while there was no view were only stored by the handlers, so they are
    // applied here, followed by the Resize below.
    webView->SetMakeSpaceForTabTeasers(_tabTeaserCount > 0);
    webView->SetMakeSpaceForTabRightTeasers(_tabRightTeaserCount > 0);
    webView->EnableDefaultScrollFix();
    webView->Resize();

    auto* games = Games();
    if (!games) {
        co_return;
    }
    // The session comes back through a callback, possibly after the scene was left or destroyed.
    // It therefore holds a reference and the activation number, and a missing session is passed on
    // as a null address.
    games->CreateGameSession(
        _game->Id(),
        [self, activation](const std::shared_ptr<core::data::GamesManager::PlaySessionData>& s) {
            auto* scene = self.Get();
            if (scene && scene->_activation == activation) {
                scene->OnGameSession(s ? &s->Url : nullptr);
            }
        },
        bet);
}

void PlayScene::ChooseTopBar() {
    const bool phone = core::app::Device::IsPhoneAspectRatio();
    Object* chosen = phone ? topBarPhone.Get() : topBarTablet.Get();
    Object* other = phone ? topBarTablet.Get() : topBarPhone.Get();
    // Both bars may be unset. The unused one is switched off so that it can't lie over the chosen
    // one.
    if (other) {
        other->SetActive(false);
    }
    if (chosen) {
        chosen->SetActive(true);
    }
    _topBar = chosen;
}

// The offsets are anchored positions: 0 is the place on screen, and the Hidden constants are the
// places outside it. The top and bottom bars move along y, the two tab containers along x.
void PlayScene::PlaceBars(double topY, double bottomY, double leftX, double rightX,
                          double duration) {
    Slide(_topBar.Get(), {0, topY}, duration);
    Slide(bottomBar ? &bottomBar->GetObject() : nullptr, {0, bottomY}, duration);
    Slide(tabTeaserContainer.Get(), {leftX, 0}, duration);
    Slide(tabRightTeaserContainer.Get(), {rightX, 0}, duration);
}

void PlayScene::OnGameSession(const std::string* url) {
    auto* webView = _webView.Get();
    if (!url || !_isActive || !webView) {
        return;
    }
    webView->LoadUrl(*url);
    _pageLoaded = webView->LoadingFinished.SubscribeScoped([this] { OnPageLoaded(); });
    _pageFailedSubscription = webView->LoadingFailed.SubscribeScoped([this] { OnPageFailed(); });
    webView->SetAspectRatio(_game ? _game->AspectRatio() : -1);
}

void PlayScene::OnPageLoaded() {
    // Ends its own subscription first, so the first finished load decides about the reveal, and
    // later loads within the same page don't start it again.
    _pageLoaded = {};
    auto* webView = _webView.Get();
    // Both signs of failure are asked, so it doesn't matter whether LoadingFailed was delivered
    // before this event.
    if (_pageFailed || (webView && webView->LastLoadFailed())) {
        // The transition stays; its home button leads back.
        _pageFailed = true;
        ShowPageFailedNotice(true);
        return;
    }
    const std::string publisher = _game ? _game->Publisher() : "";
    if (std::find(delayedPublishers.begin(), delayedPublishers.end(), publisher) !=
        delayedPublishers.end()) {
        // Pages of the listed publishers stay covered for RevealDelay after the load. The id lets
        // OnPageFailed and Deactivate cancel the waiting call.
        foundation::ExtensionMethods::DelayActionWithId(
            *this, HideTransitionActionId, foundation::Action(this, &PlayScene::HideTransition),
            RevealDelay);
    } else {
        HideTransition();
    }
}

void PlayScene::OnPageFailed() {
    _pageFailed = true;
    ShowPageFailedNotice(true);
    _pageFailedSubscription = {};
    // A reveal may already be waiting for a delayed publisher, and it would uncover the failed
    // page.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, HideTransitionActionId);
}

void PlayScene::HideTransition() {
    // Tested again here because this can run after RevealDelay, when the scene may have been left
    // or the page may have failed.
    if (!_isActive || _pageFailed) {
        return;
    }
    StartEntryTransition();
    if (auto* transition = Transition()) {
        transition->HideGameIcon();
    }
    // Not subscribed earlier, since UpdateVisibility would otherwise show the page as soon as some
    // popup closed, while it is still loading.
    SubscribeSceneEvents();
    const std::uint64_t activation = _activation;
    const Ref<PlayScene> self(this);
    // Two delays in a row: the page is shown ShowPageDelay after the bars start to move, and the
    // teaser of the "event" parameter opens EventTeaserDelay after that. Each step checks the
    // scene, the activation and _isActive anew, as the player can leave during either wait.
    foundation::ExtensionMethods::DelayAction(*this, foundation::Action([self, activation] {
        auto* scene = self.Get();
        if (!scene || scene->_activation != activation || !scene->_isActive) {
            return;
        }
        scene->UpdateVisibility();
        foundation::ExtensionMethods::DelayAction(*scene, foundation::Action([self, activation] {
            auto* alive = self.Get();
            if (!alive || alive->_activation != activation || !alive->_isActive) {
                return;
            }
            // Read as a reference, so an event that has been destroyed since the scene was opened
            // is skipped.
            Ref<core::feature::BaseTeaserable> event;
            if (foundation::ExtensionMethods::TryGetValueAs(alive->_sceneParameter, "event",
                                                            event) &&
                event) {
                alive->ActivateGameTeaser(*event);
            }
        }),
                                                  EventTeaserDelay);
    }),
                                              ShowPageDelay);
}

void PlayScene::ShowPageFailedNotice(bool shown) {
    if (auto* notice = pageFailedNotice.Get()) {
        // The transition may have come in after it.
        notice->SetAsLastSibling();
        notice->SetActive(shown);
    }
}

void PlayScene::StartEntryTransition() {
    PlaceBars(0, 0, 0, 0, SlideDuration);
}

// --- Visibility

bool PlayScene::OnlyPlaySceneOpen() {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        // With no scene manager there is no popup or overlay to ask about, so the page counts as
        // uncovered.
        return true;
    }
    // A notification toast is a popup too, but it leaves the page visible: counting it here
    // would keep a page hidden that was revealed while a toast showed.
    const auto handles = scenes->SceneHandles();
    const bool popup = std::any_of(handles.begin(), handles.end(), [](const auto* handle) {
        return handle->Type == core::scenes::SceneType::Popup && !IsNotification(handle->Address());
    });
    // While the base scenes aren't loaded, the question whether the play scene is the active one
    // is left out. An open popup such as the buy layer gives false; a lone toast doesn't.
    return !scenes->IsOverlayVisible() && !popup &&
           (!scenes->AreBaseScenesLoaded() || scenes->IsPlaySceneActive());
}

void PlayScene::UpdateVisibility() {
    auto* webView = _webView.Get();
    if (!webView) {
        return;
    }
    if (OnlyPlaySceneOpen()) {
        webView->Show();
    } else {
        webView->Hide();
    }
}

void PlayScene::SubscribeSceneEvents() {
    // A second reveal replaces the earlier subscriptions instead of adding to them.
    UnsubscribeSceneEvents();
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return;
    }
    // Notification toasts leave the page visible.
    _sceneActivated = scenes->SceneActivated.SubscribeScoped([this](const std::string& address) {
        if (!IsNotification(address)) {
            UpdateVisibility();
        }
    });
    // No filter is needed for removals: a toast that goes away just repeats a check that ignores
    // toasts.
    _sceneRemoved =
        scenes->SceneRemoved.SubscribeScoped([this](const std::string&) { UpdateVisibility(); });
}

void PlayScene::UnsubscribeSceneEvents() {
    _sceneActivated = {};
    _sceneRemoved = {};
}

// --- Leaving

void PlayScene::Deactivate(std::function<void()> onComplete, GamePtr /*game*/) {
    UnsubscribeSceneEvents();
    _isActive = false;
    // Outdates callbacks still under way, such as a session answer or the steps of HideTransition.
    // _isActive alone wouldn't do, because a quick new activation sets it to true again.
    ++_activation;
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, HideTransitionActionId);
    if (!onComplete) {
        SetLoaderChildren(false);
        return;
    }
    PrepareExit();
    const Ref<PlayScene> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this, foundation::Action([self, onComplete = std::move(onComplete)] {
            if (auto* scene = self.Get()) {
                Log::Print("Deactivate Play Scene", Overlay);
                // The scene can be activated again within ExitDuration, and then its children must
                // stay enabled. onComplete is called in both cases.
                if (!scene->_isActive) {
                    scene->SetLoaderChildren(false);
                }
            }
            onComplete();
        }),
        ExitDuration);
}

void PlayScene::PrepareExit() {
    ShowPageFailedNotice(false);
    if (auto* webView = _webView.Get()) {
        webView->Hide();
    }
    PlaceBars(TopBarHiddenY, BottomBarHiddenY, TabsHiddenX, TabsRightHiddenX, SlideDuration);
    // The slot is closed while the web view still exists, because OnResetGameTeaser gives the view
    // its full viewport back.
    if (auto* slot = gameTeaser.Get()) {
        slot->DeactivateCurrent();
    }
    // Dropped before the view is destroyed, so that a load ending now can neither start the reveal
    // nor bring up the failure notice.
    _pageLoaded = {};
    _pageFailedSubscription = {};
    if (auto* webView = _webView.Get()) {
        webView->RemoveAllPageLoadScript();
        Object::Destroy(webView->GetObject());
    }
    _webView = nullptr;
}

// Asks the scene manager for the lobby and changes no state here; the clean-up is left to
// Deactivate. The game and the category go along when they are set, and without a running manager
// nothing happens.
void PlayScene::ReturnToLobby() {
    Parameter parameters;
    if (_game) {
        parameters.Add("game", _game);
    }
    if (_gameStartedFromCategory) {
        parameters.Add("category", *_gameStartedFromCategory);
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->GoToLobbyScene(std::move(parameters));
    }
}

// --- Game teaser and tabs

void PlayScene::ShowGameTeaser(core::feature::BaseTeaserable& teaserable) {
    // The feature bar is closed on this path only; a tap on a tab and the "event" parameter go
    // straight to ActivateGameTeaser.
    core::scenes::ScenesManager::Helper().CloseFeatureBarScene();
    ActivateGameTeaser(teaserable);
}

void PlayScene::ActivateGameTeaser(core::feature::BaseTeaserable& teaserable) {
    Log::Print("ActivateGameTeaser " + teaserable.GetObject().Name(), TeaserSystem);
    if (auto* slot = gameTeaser.Get()) {
        slot->Activate(teaserable);
    }
}

void PlayScene::OnTapTabTeaser(core::feature::BaseTeaserable& teaserable) {
    ActivateGameTeaser(teaserable);
}

void PlayScene::TeaserActivated() {
    // While this is set, OnTabRightTeasersUpdated stores new counts without touching the page. If
    // the count goes from 0 to 2 while a teaser is open, the page makes room for the right tabs
    // only when OnResetGameTeaser runs.
    _gameTeaserOpen = true;
    SlideX(tabTeaserContainer.Get(), TabsHiddenX, TeaserSlideDuration);
    Log::Print("TeaserActivated ", TeaserSystem);
    if (auto* webView = _webView.Get()) {
        // The right tabs slide out, so the page stops keeping room for them. Resize follows the
        // change, here as in the other handlers.
        webView->SetMakeSpaceForTabRightTeasers(false);
        webView->Resize();
        SlideX(tabRightTeaserContainer.Get(), TabsRightHiddenX, TeaserSlideDuration);
    }
}

void PlayScene::OnGameTeaserContentUpdate(platform::ui::RectTransform& area) {
    if (auto* webView = _webView.Get()) {
        // The page is fitted to the teaser's content area until OnResetGameTeaser passes null.
        webView->SetViewport(&area.GetObject());
    }
}

void PlayScene::OnResetGameTeaser() {
    _gameTeaserOpen = false;
    Log::Print("OnResetGameTeaser ", TeaserSystem);
    SlideX(tabTeaserContainer.Get(), 0, TeaserSlideDuration);
    if (auto* webView = _webView.Get()) {
        webView->SetViewport(nullptr);
        webView->SetMakeSpaceForTabRightTeasers(_tabRightTeaserCount > 0);
        SlideX(tabRightTeaserContainer.Get(), 0, TeaserSlideDuration);
        webView->Resize();
    }
}

void PlayScene::OnTabTeasersUpdated(int count) {
    // Stored even without a web view, since RunActivate reads it when the next one is ready.
    _tabTeaserCount = count;
    if (auto* webView = _webView.Get()) {
        webView->SetMakeSpaceForTabTeasers(count > 0);
        webView->Resize();
    }
}

void PlayScene::OnTabRightTeasersUpdated(int count) {
    _tabRightTeaserCount = count;
    if (auto* webView = _webView.Get(); webView && !_gameTeaserOpen) {
        webView->SetMakeSpaceForTabRightTeasers(count > 0);
        webView->Resize();
    }
}

}  // namespace features::lobby
