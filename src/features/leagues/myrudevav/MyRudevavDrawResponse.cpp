/*
 * Ties the JSON keys of a draw answer to the struct fields, from the outer Data object down to the
 * single prizes. The key strings have to match the answer's exactly.
 */
#include "features/leagues/myrudevav/MyRudevavDrawResponse.h"

namespace features::leagues::MyRudevav {

void InitResponse::DrawPrize::Map(foundation::json::Mapper<DrawPrize>& m) {
    m.Field("Current", &DrawPrize::Current);
    m.Field("Possible", &DrawPrize::Possible);
    m.Field("AmountChips", &DrawPrize::AmountChips);
    m.Field("AmountText", &DrawPrize::AmountText);
}

void InitResponse::RudevavData::Map(foundation::json::Mapper<RudevavData>& m) {
    // Kept as a raw JSON value; DrawRequest passes it through StatusOf.
    m.Field("Status", &RudevavData::Status);
    m.Field("DrawNext", &RudevavData::DrawNext);
    m.Field("DrawSpins", &RudevavData::DrawSpins);
    m.Field("DrawNumbers", &RudevavData::DrawNumbers);
    m.Field("DrawPrizes", &RudevavData::DrawPrizes);
    m.Field("DrawCurrentNumber", &RudevavData::DrawCurrentNumber);
    // HasWon only checks whether this optional holds a value, so an amount of 0 would still count
    // as a win.
    m.Field("DrawCurrentPrizeChips", &RudevavData::DrawCurrentPrizeChips);
    m.Field("DrawCurrentPrizeChipsText", &RudevavData::DrawCurrentPrizeChipsText);
    m.Field("AmountAfterCollect", &RudevavData::AmountAfterCollect);
    m.Field("Solatium", &RudevavData::Solatium);
}

void InitResponse::Map(foundation::json::Mapper<InitResponse>& m) {
    m.Field("Data", &InitResponse::Data);
}

}  // namespace features::leagues::MyRudevav
