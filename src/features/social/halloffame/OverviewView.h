#pragma once
// OverviewView: the top entries of one ranking type for the month, the week and the year side
// by side (namespace features::social::HallOfFame). A period the answer lacks hides its rows.
// Its period controls open the details of that period in the main scene.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "features/social/halloffame/HallOfFameData.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}

namespace features::social::HallOfFame {

class RankingRow;

class OverviewView : public ui::SwitchViewController {
public:
    using SwitchViewController::Activate;

    // --- Set in the scene
    std::string slug;
    std::vector<RankingRow*> monthRows;
    std::vector<RankingRow*> weekRows;
    std::vector<RankingRow*> yearRows;
    platform::engine::Object* rewardTimer = nullptr;
    platform::engine::Object* rewardTimerLabel = nullptr;

    void Activate(const RankingOverviewResponse::Ranking& ranking);
    void OnTapWeek() { ShowDetails("week"); }
    void OnTapMonth() { ShowDetails("month"); }
    void OnTapYear() { ShowDetails("year"); }
    // The rows shown.
    int ShownRows() const;

private:
    void ShowDetails(const std::string& period);
};

}  // namespace features::social::HallOfFame
