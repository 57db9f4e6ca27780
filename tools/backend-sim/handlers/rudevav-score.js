'use strict';

// The recent winners of a game's rudevav, newest first; a game without rudevav has none.

const { answer, fail } = require('../lib/envelope');
const { byId, winners } = require('../lib/games');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'rudevav/score',
    handle(ctx) {
        const body = ctx.json || {};
        const { error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const game = typeof body.gameId === 'string' ? byId(body.gameId, ctx.state) : null;
        if (!game) {
            return fail(404, 201, 'Unknown game');
        }
        return answer({ gameSession: { scores: winners(game) } });
    },
};
