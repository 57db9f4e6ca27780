/*
 * Turns the page events of the welcome scene into text lines for the player view. The constructor
 * subscribes to the static WelcomeScene::PageShown, and its handler formats the scene it receives
 * and passes the text to WriteLine, so no scene is kept between events.
 */
#include "features/bonuses/welcomelayer/WelcomeLayerLine.h"

#include <string>
#include <utility>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/bonuses/welcomelayer/WelcomeScene.h"
#include "platform/device/locale/NumberFormatter.h"

namespace features::bonuses::WelcomeLayer {

namespace {

std::string RewardText(const core::data::SerializedReward& reward) {
    const auto shown = core::data::RewardHelper::ToReward(reward);
    const std::string amount = platform::device::NumberFormatter::FormatInteger(
        shown.Amount(), core::l10n::CoreExtensionMethods::EmptyNfi());
    return amount + " " + shown.Key();
}

std::string Describe(const WelcomeScene& scene) {
    std::string rewards;
    for (const auto& reward : scene.Shown()) {
        // The text gathered so far decides the separator: the first reward gets none, and two
        // rewards a and b give "a, b".
        rewards += (rewards.empty() ? "" : ", ") + RewardText(reward);
    }
    return "Welcome: page " + std::to_string(scene.CurrentPage()) + "/" +
           std::to_string(WelcomeScene::TotalPages) + " | " +
           (rewards.empty() ? std::string("no rewards") : rewards);
}

}  // namespace

WelcomeLayerLine::WelcomeLayerLine(ui::player::Write write)
    : PlayerLine(std::move(write)),
      _pageShown(WelcomeScene::PageShown.SubscribeScoped(
          [this](const WelcomeScene& scene) { WriteLine(Describe(scene)); })) {}

}  // namespace features::bonuses::WelcomeLayer
