/*
 * Plays the intro once per ShowIntro call and puts it away through Clear. _isPlaying blocks a
 * second start until Clear, which the end of the fade calls and an owner may call earlier. The
 * fade reaches the intro through a Ref, so it does nothing once the component is gone.
 */
#include "features/competitions/highrollerduel/GameIntro.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/highrollerduel/PlayerAvatar.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/Avatar.h"
#include "ui/layout/ImageFX.h"

namespace features::competitions::HighrollerDuel {

namespace {

void ShowIn(ui::Avatar* widget, const GameIntro::AvatarPtr& data) {
    // A missing widget or missing data leaves that avatar as it was.
    if (widget && data) {
        ShowAvatar(*widget, *data);
    }
}

void Replay(platform::engine::Object& object) {
    core::l10n::CoreExtensionMethods::PlayChildrenAnimations(object, "", false);
}

}  // namespace

void GameIntro::ShowIntro(const AvatarPtr& user, const AvatarPtr& opponent) {
    if (_isPlaying) {
        return;
    }
    _isPlaying = true;
    ShowIn(userAvatar.Get(), user);
    ShowIn(opponentAvatar.Get(), opponent);
    GetObject().SetActive(true);
    if (auto* g = group.Get()) {
        // Clear leaves the group at alpha 0, so it has to be made visible again here.
        g->SetAlpha(1);
    }
    for (ui::Avatar* widget : {userAvatar.Get(), opponentAvatar.Get()}) {
        if (widget) {
            Replay(widget->GetObject());
        }
    }
    if (auto* fx = versus.Get()) {
        Replay(fx->GetObject());
        fx->Play();
    }
    const platform::engine::Ref<GameIntro> self(*this);
    // The delay is the time on screen: with 1.5 s, the fade runs from 1.5 to 2.5 s and then Clear
    // hides everything.
    _fade = platform::tween::Tweens::Float(1, 0, 1,
                                           [self](double alpha) {
                                               auto* intro = self.Get();
                                               if (auto* g = intro ? intro->group.Get() : nullptr) {
                                                   g->SetAlpha(alpha);
                                               }
                                           })
                .SetDelay(inScreenDuration)
                .OnComplete([self] {
                    if (auto* intro = self.Get()) {
                        intro->Clear();
                    }
                });
}

void GameIntro::Clear() {
    // Stops a fade cut short by an early Clear, so it cannot change the alpha or clear a later
    // intro.
    _fade.Kill();
    _isPlaying = false;
    if (auto* g = group.Get()) {
        g->SetAlpha(0);
    }
    GetObject().SetActive(false);
}

}  // namespace features::competitions::HighrollerDuel
