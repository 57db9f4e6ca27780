/*
 * Connects a teaserable to the running teaser manager and answers its requests for teasers of one
 * kind. GetTeaser picks the getter for the kind, which a subclass overrides, then drops what
 * should not be shown now. Subclasses build those lists with CreateTeaser or CreateTeaserList,
 * which tie each teaser to this object.
 */
#include "core/feature/BaseTeaserable.h"

#include <utility>

#include "core/feature/Teaser.h"
#include "core/feature/TeaserManager.h"

namespace core::feature {

void BaseTeaserable::AddTeaser() {
    // Without a running manager the call does nothing and is not remembered, so it has to be
    // repeated once a manager runs.
    if (auto* teasers = TeaserManager::Running()) {
        teasers->Add(*this);
    }
}

void BaseTeaserable::RemoveTeaser() {
    if (auto* teasers = TeaserManager::Running()) {
        teasers->Remove(*this);
    }
}

void BaseTeaserable::RefreshTeaser() {
    RemoveTeaser();
    AddTeaser();
}

std::optional<TeaserList> BaseTeaserable::GetTeaser(TeaserType type) {
    std::optional<TeaserList> teasers;
    switch (type) {
        case TeaserType::Lobby:
            teasers = GetLobbyTeaser();
            break;
        case TeaserType::Big:
            teasers = GetBigTeaser();
            break;
        case TeaserType::Bar:
            teasers = GetBarTeaser();
            break;
        case TeaserType::TabRight:
            teasers = GetTabRightTeaser();
            break;
        case TeaserType::Tab:
            teasers = GetTabTeaser();
            break;
        case TeaserType::Game:
            teasers = GetGameTeaser();
            break;
        case TeaserType::Rotation:
            teasers = GetRotationTeaser();
            break;
        case TeaserType::Feature:
            teasers = GetFeatureTeaser();
            break;
        // Has no getter, so the answer for this kind is none.
        case TeaserType::Fullscreen:
            break;
    }
    if (!teasers) {
        return std::nullopt;
    }
    // Filtering can leave an empty list, which is not the same answer as none: of a null entry, a
    // teaser whose condition fails and one whose condition holds, only the last is returned.
    TeaserList shown;
    for (auto& teaser : *teasers) {
        if (teaser && teaser->Condition()) {
            shown.push_back(std::move(teaser));
        }
    }
    return shown;
}

std::shared_ptr<Teasers::Teaser> BaseTeaserable::CreateTeaser(TeaserType type, std::string address,
                                                              int priority,
                                                              std::function<bool()> condition) {
    return std::make_shared<Teasers::Teaser>(*this, type, std::move(address), priority,
                                             std::move(condition));
}

TeaserList BaseTeaserable::CreateTeaserList(TeaserType type, std::string address, int priority,
                                            std::function<bool()> condition) {
    return {CreateTeaser(type, std::move(address), priority, std::move(condition))};
}

}  // namespace core::feature
