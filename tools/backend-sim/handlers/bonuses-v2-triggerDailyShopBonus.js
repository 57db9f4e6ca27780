'use strict';

// Collects the daily shop bonus of {"itemSlug"} once; before it is due: API error 330 (status 400).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const shop = require('../lib/shop');

module.exports = {
    path: 'bonuses/v2/triggerDailyShopBonus',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const bonus = shop.collect(player, body.itemSlug);
        if (!bonus) {
            return fail(400, 330, 'Daily shop bonus not bookable yet');
        }
        return answer({ bonus });
    },
};
