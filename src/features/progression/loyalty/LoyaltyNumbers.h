#pragma once
// The numbers the loyalty views show (namespace features::progression::Loyalty).
//
//   BenefitPercent(0.15f);     // 15, clamped to 0..100 and rounded half to even
//   ShopBonusPercent(0.29f);   // 29: cut to a whole number after adding 1e-4, so the float's
//                              // widening (0.28999999) does not turn it into 28
//   Share(120, 1000);          // 0.12, a division of reals; 0 for a zero divisor
//
// Rules: pure functions.

namespace features::progression::Loyalty {

int BenefitPercent(float fraction);
int ShopBonusPercent(float fraction);
float Share(int part, int whole);

}  // namespace features::progression::Loyalty
