'use strict';

// The win-target ladder's calls (lib/biggestWinner.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const ladder = require('../lib/biggestWinner');

const PATHS = {
    'events/biggestWinner2Data': (player) => answer(ladder.data(player)),
    'events/claimBiggestWin2': (player, ctx) => {
        const amount = ctx.json?.rewardAmount;
        if (!Number.isSafeInteger(amount) || amount < 0) {
            return fail(400, 400, 'missing fields: rewardAmount');
        }
        return answer(ladder.claim(player, ctx.sockets, amount));
    },
};

module.exports = {
    paths: Object.keys(PATHS),
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        return PATHS[ctx.path.replace(/^\//, '')](player, ctx);
    },
};
