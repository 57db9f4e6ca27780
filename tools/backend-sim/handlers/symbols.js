'use strict';

// The card album's 16 calls (lib/album.js keeps each player's album). An unknown book, pack,
// chapter or price answers API error 400.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const album = require('../lib/album');

module.exports = {
    paths: album.PATHS,
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const result = album.handle(ctx.state, player, ctx.path.replace(/^\//, ''), body);
        if (result.error) {
            return fail(...result.error);
        }
        return answer({ data: result.data });
    },
};
