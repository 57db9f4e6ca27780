/*
 * Plays a fixed run of the progress panel that takes nothing from the player's real state. Start
 * launches a tween that counts from 0 to 28 over 15 seconds, and its callback hands each count to
 * ShowSpin, which looks up the chips and the percent and refreshes the panel. _shownSpin remembers
 * the count drawn last, so a repeated one is dropped. An empty scene reference is skipped, so the
 * layer still runs without its text, panel or jukebox.
 */
#include "features/minigames/penthouseparty/InfoLayer.h"

#include <string>
#include <utility>

#include "features/minigames/penthouseparty/Progress.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"

namespace features::minigames::PenthouseParty {

namespace {

// The chips after each spin from 1 on; a spin keeps the chips of the last one listed before it.
constexpr std::array<std::pair<int, std::int64_t>, 14> kAttemptsLookUp = {{
    {1, 0},
    {2, 600000},
    {3, 1000000},
    {4, 1400000},
    {5, 1900000},
    {6, 2400000},
    {11, 2900000},
    {13, 3500000},
    {15, 4800000},
    {17, 6000000},
    {19, 7500000},
    {22, 8500000},
    {24, 9400000},
    {28, 10000000},
}};

}  // namespace

std::int64_t InfoLayer::DemonstrationChips(int spin) {
    if (spin < 1 || spin > DemonstrationSpins) {
        return 0;
    }
    std::int64_t chips = 0;
    // The walk has no early exit and keeps the last match, so the rows must stay in ascending
    // order of spin. Spin 12 matches the rows up to 11 and gets 2 900 000, as the row for 13 is
    // not reached.
    for (const auto& [from, value] : kAttemptsLookUp) {
        if (spin >= from) {
            chips = value;
        }
    }
    return chips;
}

int InfoLayer::DemonstrationPercent(int spin) {
    // In single precision, as the engine's float maths gives it: 2 900 000 is 29 %, not 28.
    return static_cast<int>(static_cast<float>(DemonstrationChips(spin)) /
                            static_cast<float>(Target) * 100.0f);
}

void InfoLayer::Initialize(const core::scenes::SceneParameter&) {
    auto* text = attemptsMessage.Get();
    if (auto* localized = text ? text->GetObject().GetComponent<ui::LocalizedText>() : nullptr) {
        localized->SetTranslationSlug(std::string(AttemptsMessageLocaKey));
        localized->SetReplacements(std::string(AttemptsMessageLocaAmountParameter),
                                   std::to_string(MaxAttempts), "", "");
    }
}

void InfoLayer::Start() {
    SceneController::Start();
    PlayAnimation();
    if (auto* box = jukebox.Get(); box && box->GetTrack(BackgroundMusicSfxPath)) {
        box->PlayTrack(BackgroundMusicSfxPath);
    }
}

void InfoLayer::PlayAnimation() {
    if (auto* panel = progress.Get()) {
        panel->Show(true);
    }
    // The tween does not count to -1, so a replay draws spin 0 again whatever the panel showed
    // last.
    _shownSpin = -1;
    _demonstration.Kill();
    // The callback holds a Ref rather than the bare pointer, so a tick after the layer is gone
    // finds null and does nothing.
    const platform::engine::Ref<InfoLayer> self(this);
    _demonstration = platform::tween::Tweens::Int64(0, DemonstrationSpins, DemonstrationSeconds,
                                                    [self](std::int64_t spin) {
                                                        if (auto* layer = self.Get()) {
                                                            layer->ShowSpin(static_cast<int>(spin));
                                                        }
                                                    })
                         .SetTarget(*this);
}

void InfoLayer::ShowSpin(int spin) {
    // The 15 seconds hold just 29 different counts, so many ticks can bring the same one.
    if (spin == _shownSpin) {
        return;
    }
    _shownSpin = spin;
    if (auto* panel = progress.Get()) {
        panel->Refresh(MaxAttempts, spin, Target, DemonstrationChips(spin),
                       DemonstrationPercent(spin));
    }
}

}  // namespace features::minigames::PenthouseParty
