/*
 * Creates one category object for every category that is not blacklisted, fills it with tiles and
 * listens to its expansion. A build is a coroutine with a generation number; when it resumes and
 * finds a newer number, or the list gone, it stops. The weak references it leaves behind are what
 * scrolling, collapsing, releasing and the visibility check work on. Apart from that, the teaser
 * events switch the big teaser, and the per-frame check swaps the feature list for a button once
 * it is scrolled away.
 */
#include "features/lobby/lobby/GridGameList.h"

#include <algorithm>
#include <utility>

#include "core/data/Game.h"
#include "core/data/RemoteConfig.h"
#include "core/feature/FeatureServices.h"
#include "core/feature/TeaserManager.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/lobby/GameCategory.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/SceneObjects.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace features::lobby {

namespace {

constexpr std::string_view GridGameListLogTag = foundation::LogChannel::Lobby;
constexpr std::string_view AlwaysExpanded = "all";
constexpr double RetractScrollTime = 0.5;
constexpr double ScrollToTopTime = 1.0;
constexpr double FeatureButtonTime = 0.3;
const platform::engine::Vector2 FeatureButtonShown{20, 20};
const platform::engine::Vector2 FeatureButtonHidden{-150, -150};

using platform::engine::Ref;
using platform::tween::Ease;

// Without a remote config the list is empty and no category is filtered out.
std::vector<std::string> CategoryBlacklist() {
    const auto& remote = core::feature::Services().remoteConfig;
    const core::data::RemoteConfig* config = remote ? remote() : nullptr;
    return config ? config->LobbyCategoryBlacklist() : std::vector<std::string>{};
}

}  // namespace

void GridGameList::CreateGameList(std::vector<core::data::GamesCategory> categories) {
    // The number is raised before the build starts. If build 1 is still waiting when a second call
    // makes the number 2, build 1 wakes, compares 1 with 2 and leaves without touching the content
    // of build 2.
    Build(std::move(categories), ++_buildGeneration).Forget(GridGameListLogTag);
}

// Works in phases: load the category template, replace the old content, create the category
// objects, load their tile templates, then set them all up. The old list stays in place until the
// first load is done. The last phase never waits, so no other build can get in between and it
// needs no generation check.
platform::engine::Task<void> GridGameList::Build(std::vector<core::data::GamesCategory> categories,
                                                 std::uint64_t generation) {
    const Ref<GridGameList> self(this);
    const auto* categoryTemplate = co_await _templates.Load(categoryPrefab, &GetObject());
    if (!self || self->_buildGeneration != generation) {
        co_return;
    }
    ClearContent();
    if (!categoryTemplate) {
        foundation::Log::Error("Grid category template '" + categoryPrefab + "' is missing",
                               &GetObject(), GridGameListLogTag);
        co_return;
    }

    const std::vector<std::string> blacklist = CategoryBlacklist();
    // Points into the coroutine's own parameter, which lives across the waits; categories must not
    // be changed from here on.
    std::vector<const core::data::GamesCategory*> shown;
    for (const auto& category : categories) {
        if (std::find(blacklist.begin(), blacklist.end(), category.Name()) != blacklist.end()) {
            continue;
        }
        auto& object = TemplateCache::Instantiate(*categoryTemplate, &GetObject());
        auto* instance = object.GetComponent<GameCategory>();
        if (!instance) {
            foundation::Log::Error(
                "Grid category template '" + categoryPrefab + "' has no GameCategory on its root",
                &GetObject(), GridGameListLogTag);
            platform::engine::Object::Destroy(object);
            co_return;
        }
        // Both vectors grow together, so one index serves both. With A, B and C where B is
        // blacklisted, index 1 means C in each of them, although categories[1] is B.
        _categoryInstances.emplace_back(*instance);
        shown.push_back(&category);
    }

    for (std::size_t i = 0; i < _categoryInstances.size(); ++i) {
        if (auto* instance = _categoryInstances[i].Get()) {
            co_await instance->LoadTemplates(_templates);
        }
        // A newer build may have emptied or refilled _categoryInstances during the wait, so this
        // check has to come before the loop reads the vector again.
        if (!self || self->_buildGeneration != generation) {
            co_return;
        }
    }

    for (std::size_t i = 0; i < _categoryInstances.size(); ++i) {
        auto* instance = _categoryInstances[i].Get();
        if (!instance) {
            continue;
        }
        const auto& category = *shown[i];
        // The "all" category is set up expanded and not expandable, so it has no show-more section
        // and CollapseAllCategories passes over it. Any other name starts collapsed.
        const bool all = category.Name() == AlwaysExpanded;
        for (auto* icon : instance->SetupCategory(category, all, !all)) {
            _gameIconInstances.emplace_back(*icon);
        }
    }
    // Only now, so that the collapses of the set-up scroll nowhere.
    for (const auto& instance : _categoryInstances) {
        if (auto* alive = instance.Get()) {
            // The handlers capture this, so the subscriptions are kept in _categoryEvents and end
            // with the content or the list. A collapse goes through OnCategoryRetracted, which
            // raises Changed itself.
            _categoryEvents.push_back(alive->CategoryRetracted.SubscribeScoped(
                [this](GameCategory& category) { OnCategoryRetracted(category); }));
            _categoryEvents.push_back(alive->CategoryExpanded.SubscribeScoped(
                [this](GameCategory&) { Changed.Raise(); }));
        }
    }
    // One layout pass for all categories.
    foundation::ExtensionMethods::DelayActionByFrame(
        *this, [this] { foundation::ExtensionMethods::FixParentLayouts(GetObject()); });
    Changed.Raise();
}

void GridGameList::ClearContent() {
    // Unsubscribes first, so that nothing the old categories still raise reaches the list.
    _categoryEvents.clear();
    for (const auto& instance : _categoryInstances) {
        if (auto* alive = instance.Get()) {
            // Out of the layout before the deferred destruction.
            alive->GetObject().SetActive(false);
            platform::engine::Object::Destroy(alive->GetObject());
        }
    }
    // Dropped at once, because the destroyed objects can stay alive for a while and would
    // otherwise still be found through these references.
    _categoryInstances.clear();
    _gameIconInstances.clear();
}

// Scrolls back to the category, since the tiles the player was looking at may just have been
// hidden. While CollapseAllCategories runs the scroll is left out, but Changed is still raised for
// each category.
void GridGameList::OnCategoryRetracted(GameCategory& category) {
    if (!_preventAutoScrolling && category.Category()) {
        ScrollToCategory(category.Category()->Name(), RetractScrollTime);
    }
    Changed.Raise();
}

std::vector<GameList::ShownCategory> GridGameList::ShownCategories() const {
    std::vector<ShownCategory> shown;
    for (const auto& instance : _categoryInstances) {
        const auto* alive = instance.Get();
        // A category whose tile templates are still loading has not been set up and is left out.
        // One that is set up but shows no games still gets an entry, with empty titles.
        if (!alive || !alive->Category()) {
            continue;
        }
        ShownCategory entry{alive->Category()->Name(), {}};
        for (const auto& game : alive->ShownGames()) {
            entry.titles.push_back(game->Name());
        }
        shown.push_back(std::move(entry));
    }
    return shown;
}

// The first category with the name wins. While a build waits for tile templates its categories
// have no name to compare yet, so a call then scrolls nowhere.
void GridGameList::ScrollToCategory(const std::string& name, double scrollTime) {
    if (!scrollRect) {
        return;
    }
    for (const auto& instance : _categoryInstances) {
        auto* alive = instance.Get();
        if (alive && alive->Category() && alive->Category()->Name() == name) {
            foundation::ExtensionMethods::ScrollToChild(
                *scrollRect, platform::ui::AsRect(alive->GetObject()), scrollTime, Ease::InOutQuad,
                platform::ui::TextAnchor::UpperCenter);
            return;
        }
    }
}

void GridGameList::ScrollToBeginning() {
    if (scrollRect) {
        foundation::ExtensionMethods::ScrollToTop(*scrollRect, ScrollToTopTime, Ease::InOutQuad);
    }
}

void GridGameList::InstantlyJumpToBeginning() {
    if (!scrollRect) {
        return;
    }
    // A scroll still running would carry the view away again.
    platform::tween::Tweens::Kill(*scrollRect);
    // Position 1 is the top of the content, 0 the bottom.
    scrollRect->SetVerticalNormalizedPosition(1);
}

void GridGameList::CollapseAllCategories() {
    _preventAutoScrolling = true;
    try {
        // Walks a copy, because SetExpanded raises events whose handlers could change
        // _categoryInstances during the loop.
        for (const auto& instance : std::vector(_categoryInstances)) {
            if (auto* alive = instance.Get(); alive && alive->Expandable()) {
                alive->SetExpanded(false);
            }
        }
    } catch (...) {
        // The flag must be cleared on failure too, or later collapses by the player would no
        // longer scroll.
        _preventAutoScrolling = false;
        throw;
    }
    _preventAutoScrolling = false;
}

void GridGameList::ReleaseAssets() {
    for (const auto& icon : _gameIconInstances) {
        if (auto* alive = icon.Get()) {
            alive->Clear();
        }
    }
}

void GridGameList::Awake() {
    if (auto* teasers = core::feature::TeaserManager::Running()) {
        _teaserAdded = teasers->Added.SubscribeScoped([this](auto&) { ApplyBigTeaser(); });
        _teaserRemoved = teasers->Removed.SubscribeScoped([this](auto&) { ApplyBigTeaser(); });
    }
    // Sets the starting state: teasers added before the subscription raise no event here, and
    // without a running manager the big teaser is hidden.
    ApplyBigTeaser();
}

void GridGameList::ApplyBigTeaser() {
    if (!bigTeaser) {
        return;
    }
    auto* teasers = core::feature::TeaserManager::Running();
    // Counts afresh instead of tracking additions and removals, so events for other teaser types
    // do no harm.
    bigTeaser->SetActive(teasers && teasers->CountTeaser(core::feature::TeaserType::Big) > 0);
}

void GridGameList::OnDestroy() {
    // Assigning an empty subscription ends the old one; the callbacks hold this and must not run
    // after the list is gone.
    _teaserAdded = {};
    _teaserRemoved = {};
    _categoryEvents.clear();
}

void GridGameList::LateUpdate() {
    UpdateVisibility();
}

void GridGameList::UpdateVisibility() {
    if (!occlusionArea) {
        return;
    }
    const auto corners = occlusionArea->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, which is enough to describe an
    // upright rectangle.
    const auto& lower = corners[0];
    const auto& upper = corners[2];
    auto inside = [&](const platform::engine::Vector3& p) {
        return p.x >= lower.x && p.x <= upper.x && p.y >= lower.y && p.y <= upper.y;
    };
    // Half of the tiles are tested per frame: indices 0, 2, 4 on even frames and 1, 3, 5 on odd
    // ones, so a tile's visibility can lag by a frame. The test takes the tile's position, not its
    // bounds; a tile counts as outside once that point leaves the area, even if part of it still
    // overlaps.
    const auto parity = static_cast<std::size_t>(platform::engine::Time::FrameCount() % 2);
    for (std::size_t i = parity; i < _gameIconInstances.size(); i += 2) {
        auto* icon = _gameIconInstances[i].Get();
        if (icon && icon->GetObject().ActiveInHierarchy()) {
            icon->SetVisible(inside(icon->GetTransform().Position()));
        }
    }
    if (featureList) {
        // The position is tested while the list is inactive as well, which is how it comes back
        // when it is scrolled into the area again.
        const bool listVisible = inside(featureList->Position());
        featureList->GetObject().SetActive(listVisible);
        SetFeatureButtonVisible(!listVisible);
    }
}

void GridGameList::SetFeatureButtonVisible(bool visible) {
    // UpdateVisibility calls this every frame, so only a change may pass; otherwise the slide
    // would be killed and restarted each time.
    if (visible == _wasVisible || !featureButton) {
        return;
    }
    _wasVisible = visible;
    // A slide still running the other way would fight this one.
    platform::tween::Tweens::Kill(*featureButton);
    auto* button = featureButton;
    // Starts from wherever the button is now, so a slide reversed halfway does not jump. The
    // target set at the end is what lets the Kill above find this tween on the next change.
    platform::tween::Tweens::To<platform::engine::Vector2>(
        [button] { return button->AnchoredPosition(); },
        [button](platform::engine::Vector2 p) { button->SetAnchoredPosition(p); },
        visible ? FeatureButtonShown : FeatureButtonHidden, FeatureButtonTime)
        .SetEase(visible ? Ease::OutBack : Ease::InBack)
        .SetTarget(*featureButton);
}

}  // namespace features::lobby
