#pragma once
// Teaser: the second daily login bonus main scene's teaser panel (namespace
// features::bonuses::DailyLoginBonusV2; not the shared teaser model): the streak panel with the
// picture the answer's teaser type names, and, after a collection, the comeback panel with the
// next day's reward. Its ray turns endlessly, one turn every rotationSpeed seconds.
//
//   teaser.Initialize(TeaserType::Multiplier);   // ".../teaser/multiplier/teaser_en"
//   teaser.InitializeComeBack(nextReward);       // none: ComeBack stays on the streak panel
//   teaser.ComeBack();                           // after the collection
//
// Rules: main thread only. The turn is killed with the component.

#include <optional>
#include <string>
#include <vector>

#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Data.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace features::bonuses::DailyLoginBonusV2 {

class NextReward;

class Teaser : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Object* streakTeaser = nullptr;
    platform::engine::Object* comebackTeaser = nullptr;
    platform::engine::Object* ray = nullptr;
    NextReward* nextReward = nullptr;
    // Objects whose tween animations play on the switch to the comeback panel.
    std::vector<platform::engine::Object*> comebackAnim;
    double rotationSpeed = 10;
    bool clockwise = true;

    // "dailyloginbonusv2/images/teaser/<type>/teaser_en".
    static std::string PictureAddress(TeaserType type);

    void Initialize(TeaserType type);
    void InitializeComeBack(const std::optional<DailyReward>& reward);
    void ComeBack();
    void Restart();

    const std::string& Picture() const { return _picture; }
    bool ShowsComeBack() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<DailyReward> _nextReward;
    std::string _picture;
    platform::tween::TweenHandle _turn;
};

}  // namespace features::bonuses::DailyLoginBonusV2
