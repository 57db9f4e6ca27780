'use strict';

// The player's golden slots, the price point and days of a purchase, and the free-unlock item.

const { answer } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { data } = require('../lib/goldenSlots');

module.exports = {
    path: 'golden-slots/get',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        return error ?? answer({ data: data(ctx.state, player) });
    },
};
