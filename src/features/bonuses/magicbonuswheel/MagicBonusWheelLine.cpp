/*
 * Writes the wheel's state as text for the player. Each Update polls the feature, reports a new
 * claim failure first, then describes the wheel as collectable or waiting, and remembers what it
 * described so that an unchanged state is not written again.
 */
#include "features/bonuses/magicbonuswheel/MagicBonusWheelLine.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "platform/device/locale/NumberFormatter.h"

namespace features::bonuses::MagicBonusWheel {

namespace {

std::string Number(std::int64_t amount) {
    return platform::device::NumberFormatter::FormatInteger(
        amount, core::l10n::CoreExtensionMethods::EmptyNfi());
}

std::string Collectable(const Feature& wheel) {
    // Turns the index back into the field number: 6 is shown as "field 7 of 20".
    std::string text =
        "Magic wheel: collectable | field " + std::to_string(wheel.WinningFieldIndex() + 1) +
        " of " + std::to_string(Feature::FieldCount) + ": " + Number(wheel.WinningFieldAmount()) +
        " chips + " + Number(wheel.LoyaltyBonusAmount()) + " loyalty";
    if (wheel.PremiumBonusAmount() > 0) {
        text += " + " + Number(wheel.PremiumBonusAmount()) + " premium";
    }
    return text;
}

}  // namespace

void MagicBonusWheelLine::Update() {
    const auto* wheel = Feature::Instance();
    if (!wheel || !wheel->HasData()) {
        _state.Clear();
        return;
    }
    // Compares counts instead of listening for failures, so several failures between two updates
    // give one line.
    if (wheel->FailedCollects() > _failedCollects) {
        _failedCollects = wheel->FailedCollects();
        WriteLine("Magic wheel: collect failed");
    }
    if (wheel->IsCollectAble()) {
        const auto text = Collectable(*wheel);
        if (_state.Changed(text)) {
            WriteLine(text);
        }
        return;
    }
    // A wait of less than a second reads as collectable once it has passed.
    if (wheel->TimeUntilCollect().count() == 0) {
        return;
    }
    // The key holds the fixed instant, not the remaining time, which would differ every second and
    // write a line each time.
    const auto key =
        "waiting until " + std::to_string(wheel->NextCollectAble().time_since_epoch().count());
    if (_state.Changed(key)) {
        WriteLine("Magic wheel: next in " +
                  core::l10n::CoreExtensionMethods::Formatted(wheel->TimeUntilCollect(),
                                                              core::l10n::ClockFormat::Clock));
    }
}

}  // namespace features::bonuses::MagicBonusWheel
