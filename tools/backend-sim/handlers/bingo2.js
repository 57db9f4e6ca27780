'use strict';

// The bingo event's seven "bingo2/game/..." paths (lib/bingo.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const bingo = require('../lib/bingo');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

module.exports = {
    paths: bingo.PATHS,
    async handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (ctx.path.endsWith('ball/draw') && player.bingoDrawDelayMs > 0) {
            await sleep(player.bingoDrawDelayMs);
        }
        const result = bingo.handle(ctx.sockets, player, ctx.path, body);
        return result.error ? fail(...result.error) : answer({ Data: result.data });
    },
};
