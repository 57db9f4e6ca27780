#include "features/minigames/richspoils/GameScene.h"

#include "core/config/AudioManager.h"
#include "features/minigames/richspoils/ClaimView.h"
#include "features/minigames/richspoils/CollectView.h"
#include "features/minigames/richspoils/CollectableManager.h"
#include "features/minigames/richspoils/OfferView.h"
#include "features/minigames/richspoils/PickAnimationHandler.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/SoundController.h"
#include "features/minigames/richspoils/WhiteList.h"
#include "platform/engine/Object.h"
#include "platform/ui/Toggle.h"
#include "ui/Jukebox.h"

namespace features::minigames::RichSpoils {

namespace {

using core::app::AudioManager;

PickAnimationHandler* PickOf(CollectView* view) {
    auto* board = view ? view->manager.Get() : nullptr;
    return board ? board->pickAnimation.Get() : nullptr;
}

}  // namespace

ui::Jukebox* GameScene::JBox() {
    auto* scene = _instance.Get();
    return scene ? scene->jukebox.Get() : nullptr;
}

void GameScene::Initialize(const core::scenes::SceneParameter&) {
    const platform::engine::Ref<GameScene> self(this);
    if (auto* toggle = soundBtn.Get()) {
        _sound = toggle->OnValueChanged.SubscribeScoped([self](bool on) {
            if (auto* scene = self.Get()) {
                scene->UpdateSoundStatus(on);
            }
        });
    }
    if (auto* collect = collectableView.Get()) {
        collect->Initialize();
    }
    if (auto* pick = PickOf(collectableView.Get())) {
        _opened = pick->OnOpenSuitCase.SubscribeScoped([self] {
            if (auto* scene = self.Get(); scene && scene->whiteList) {
                scene->whiteList->UpdateItems();
            }
        });
    }
    if (auto* offer = offerView.Get()) {
        offer->Initialize();
    }
    if (auto* claim = claimView.Get()) {
        claim->Initialize();
    }
    auto* event = Event::Instance();
    _gameStatus = event ? event->Status() : GameStatus::Running;
    if (event) {
        _updated = event->Updated.SubscribeScoped([self](Event& updated) {
            if (auto* scene = self.Get()) {
                scene->UpdateData(updated);
            }
        });
    }
    if (auto* claim = claimView.Get()) {
        _claimed = claim->OnClaim.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->OnUserClaimReward();
            }
        });
    }
    _isAwake = true;
    _musicIsPlaying = false;
    _instance = this;
    if (auto* list = whiteList.Get()) {
        list->UpdateItems();
    }
    if (event) {
        UpdateData(*event);
    }
    _wasMuted = AudioManager::Instance().Muted();
}

void GameScene::UpdateData(Event& event) {
    if (!_isAwake) {
        return;
    }
    const GameStatus previous = _gameStatus;
    const GameStatus next = event.Status();
    switch (next) {
        case GameStatus::Collectable:
            _gameStatus = next;
            OpenCollectView(previous);
            break;
        case GameStatus::Offer:
            _gameStatus = next;
            OpenOfferView(previous);
            break;
        case GameStatus::Finished:
            _gameStatus = next;
            OpenClaimView(previous);
            break;
        case GameStatus::Running:
            break;
    }
}

void GameScene::OpenCollectView(GameStatus previous) {
    auto* collect = collectableView.Get();
    if (!collect) {
        return;
    }
    const platform::engine::Ref<GameScene> self(this);
    const auto enter = [self](GameStatus from) {
        auto* scene = self.Get();
        if (!scene || !scene->collectableView) {
            return;
        }
        scene->collectableView->Open([self, from] {
            auto* entered = self.Get();
            if (!entered) {
                return;
            }
            entered->Music(from == GameStatus::Offer ? from : entered->_gameStatus,
                           GameStatus::Collectable);
            if (entered->collectableView) {
                entered->collectableView->UpdateView();
            }
        });
    };
    if (previous == GameStatus::Offer && offerView) {
        offerView->Close([enter] { enter(GameStatus::Offer); });
        return;
    }
    enter(previous);
}

void GameScene::OpenOfferView(GameStatus previous) {
    auto* collect = collectableView.Get();
    auto* pick = PickOf(collect);
    const platform::engine::Ref<GameScene> self(this);
    if (previous == GameStatus::Collectable && pick && pick->IsRunning()) {
        collect->manager->AddAnimationCompleteEvent(
            AnimationEvent::Pick,
            [self] {
                auto* scene = self.Get();
                if (!scene || !scene->collectableView) {
                    return;
                }
                scene->collectableView->Close([self] {
                    auto* closed = self.Get();
                    if (!closed) {
                        return;
                    }
                    if (closed->offerView) {
                        closed->offerView->Open({});
                    }
                    closed->Music(GameStatus::Collectable, GameStatus::Offer);
                });
            },
            false);
        return;
    }
    if (collect) {
        collect->CloseAtOnce();
        if (collect->manager) {
            collect->manager->HideAllSuitcases();
        }
    }
    if (auto* offer = offerView.Get()) {
        offer->Open({});
    }
    Music(previous, GameStatus::Offer);
}

void GameScene::OpenClaimView(GameStatus previous) {
    if (previous == GameStatus::Offer && offerView) {
        offerView->CloseAtOnce();
    }
    if (auto* collect = collectableView.Get()) {
        collect->CloseAtOnce();
    }
    if (auto* list = whiteList.Get()) {
        list->GetObject().SetActive(false);
    }
    if (auto* port = viewPort.Get()) {
        port->SetActive(false);
    }
    if (auto* claim = claimView.Get()) {
        claim->Open();
    }
    Music(previous, GameStatus::Finished);
}

void GameScene::Music(GameStatus previous, GameStatus next) {
    if (previous == next && _musicIsPlaying) {
        return;
    }
    _musicIsPlaying = true;
    if (next == GameStatus::Collectable) {
        SoundController::Stop(SfxMapping::DealMusic);
        SoundController::Play(SfxMapping::CaseSelectMusic, true);
        return;
    }
    SoundController::Stop(SfxMapping::CaseSelectMusic);
    if (next == GameStatus::Offer) {
        SoundController::Play(SfxMapping::DealMusic, true);
    } else {
        SoundController::Stop(SfxMapping::DealMusic);
    }
}

void GameScene::UpdateSoundStatus(bool on) {
    _musicIsPlaying = on;
    AudioManager::Instance().SetMuted(!on);
}

void GameScene::OnUserClaimReward() {
    CloseScene();
}

void GameScene::OnDestroy() {
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
    if (_isAwake) {
        AudioManager::Instance().SetMuted(_wasMuted);
    }
    _updated.Reset();
    _claimed.Reset();
    if (auto* offer = offerView.Get()) {
        offer->Clear();
    }
    if (auto* collect = collectableView.Get(); collect && collect->manager) {
        collect->manager->Clear();
    }
    if (auto* claim = claimView.Get()) {
        claim->Clear();
    }
    SceneController::OnDestroy();
}

}  // namespace features::minigames::RichSpoils
