/*
 * Runs the cup's life cycle. Activation picks the content folder, swaps in a fresh service and
 * asks for the initial data, and the teasers are registered from the answer, not from the
 * activation itself. The teaser getters and the help overlay build their addresses from the folder
 * chosen at the last activation, so they change theme together. Deactivation and destruction both
 * close the service.
 */
#include "features/competitions/spincup/SpinCupEvent.h"

#include "core/data/RewardHelper.h"
#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/competitions/shared/CompetitionSocketAddress.h"
#include "platform/engine/Ref.h"

namespace features::competitions::SpinCup {

// The comparison is exact: an empty or unknown theme falls back to the default folder and never
// becomes part of an address.
std::string Event::FolderOf(std::string_view theme) {
    return std::string(theme == ExtremeFolder ? ExtremeFolder : DefaultFolder);
}

std::string Event::Address(std::string_view path) const {
    return _baseEventAddress + std::string(path);
}

std::optional<core::feature::TeaserList> Event::GetBigTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Big, Address(BigTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, Address(BarTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetTabTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Tab, Address(TabTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetGameTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Game, Address(GameTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, Address(FeatureTeaserPath));
}

void Event::HandleReward(std::string& key, core::data::SerializedReward& /*reward*/) {
    core::data::RewardHelper::RemapKey(key, "spincupbooster", BoosterReward);
    core::data::RewardHelper::RemapKey(key, "spincupspinbooster", BoosterReward);
}

void Event::ShowInfoLayer() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(Address(HelpPath));
    }
}

void Event::ShowGameTeaserInPlayScene() {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (auto* play = scenes ? scenes->PlayScene() : nullptr) {
        play->ShowGameTeaser(*this);
    }
}

void Event::OnInitialData(const Endpoints::InitDataResponse& response) {
    if (response.Visible) {
        AddTeaser();
    }
}

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EventType && config.SubType == SubType;
}

void Event::Activate(bool /*addTeaserable*/) {
    // The base gets false whatever the caller passed, because OnInitialData adds the teaser once
    // the answer says the cup is visible.
    BaseEvent<Event>::Activate(false);
    const auto output = ParseOutputData();
    // Cleared first, so that a configuration without a string theme does not keep the one of the
    // last activation.
    _theme.clear();
    if (const auto theme = output.IsObject() ? output.Find("theme") : std::nullopt;
        theme && theme->IsString()) {
        _theme = theme->AsString();
    }
    _baseEventAddress = FolderOf(_theme);
    // Must come before the assignment below, which destroys the old service.
    CloseService();
    _service = std::make_unique<Competition2Shared::Service>(
        Competition2Shared::SocketAddress(output), std::string(LogTag));
    const platform::engine::Ref<Event> self(this);
    // Forced: the other competition events ask the same at the same start, and an identical
    // request in flight would swallow this one.
    std::make_shared<Endpoints::InitDataRequest>()->ForceRequest(
        [self](const std::shared_ptr<Endpoints::InitDataResponse>& response) {
            if (auto* event = self.Get(); event && response) {
                event->OnInitialData(*response);
            }
        });
}

void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    CloseService();
}

void Event::OnDestroy() {
    CloseService();
    BaseEvent<Event>::OnDestroy();
}

// Can meet no service at all or one that is already closed. The pointer is kept, so Service() goes
// on returning the closed object until the next activation replaces it.
void Event::CloseService() {
    if (_service) {
        _service->Reset();
        _service->Close();
    }
}

}  // namespace features::competitions::SpinCup
