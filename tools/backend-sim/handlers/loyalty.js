'use strict';

// The loyalty calls "loyalty/allDetails" (the nine tiers) and "loyalty/claimSurprise" (the
// monthly gift, lib/loyalty.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const loyalty = require('../lib/loyalty');

module.exports = {
    paths: ['loyalty/allDetails', 'loyalty/claimSurprise'],
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        if (ctx.path.replace(/^\//, '') === 'loyalty/allDetails') {
            return answer(loyalty.allDetails());
        }
        const result = loyalty.claimSurprise(player);
        return result.error ? fail(400, 400, result.error) : answer(result);
    },
};
