'use strict';

// Books the shop's daily chips bonus: 2500 chips once a day. Booking again before the waiting
// time is over is refused with API error 330.

const { answer, fail } = require('../lib/envelope');
const { now, playerOf } = require('../lib/players');

const AMOUNT = 2500;
const WAIT_SECONDS = 24 * 3600;

module.exports = {
    path: 'bonuses/triggerDailyShopBonus',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        const nextAt = player.dailyShopBonusAt ?? 0;
        if (nextAt > now()) {
            return fail(400, 330, 'Daily shop bonus not bookable yet');
        }
        player.chips += AMOUNT;
        player.dailyShopBonusAt = now() + WAIT_SECONDS;
        return answer({
            bonus: {
                bonuses: { nextStepAmountOverall: AMOUNT, nextBook: WAIT_SECONDS },
                balance: player.chips,
                jokers: player.jokers,
            },
        });
    },
};
