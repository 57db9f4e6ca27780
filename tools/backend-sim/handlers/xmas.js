'use strict';

// The Christmas gift's "xmas-gift/claim" and the lottery's "raffle-item/get" (lib/xmas.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const xmas = require('../lib/xmas');

module.exports = {
    paths: ['xmas-gift/claim', 'raffle-item/get'],
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        if (ctx.path.endsWith('raffle-item/get')) {
            return answer(xmas.raffleItems(player));
        }
        const result = xmas.claim(ctx.state, ctx.sockets, player);
        return result.error ? fail(...result.error) : answer({});
    },
};
