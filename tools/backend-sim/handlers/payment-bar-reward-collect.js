'use strict';

// Claims the payment bar's reached thresholds that were not collected yet.

const { collectBarReward } = require('../lib/purchases');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'payment-bar/reward/collect',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        return error ?? collectBarReward(ctx.state, player);
    },
};
