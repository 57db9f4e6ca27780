'use strict';

// A game session: the page address with its token, the game's rudevavs and the bets the
// bet-select popup offers. "minBet" and "defaultBet" come together and are equal, or neither
// comes and the game's minimum is used.

const { answer, fail } = require('../lib/envelope');
const { byId, createSession } = require('../lib/games');
const { playerOf } = require('../lib/players');

function isBet(value) {
    return Number.isSafeInteger(value) && value > 0;
}

module.exports = {
    path: 'play',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (typeof body.gameId !== 'string' || body.gameId === '') {
            return fail(400, 400, 'Invalid gameId');
        }
        const hasMin = 'minBet' in body;
        const hasDefault = 'defaultBet' in body;
        if (hasMin !== hasDefault || (hasMin && (!isBet(body.minBet) || body.minBet !== body.defaultBet))) {
            return fail(400, 400, 'Invalid bet');
        }
        const game = byId(body.gameId, ctx.state);
        if (!game) {
            return fail(404, 201, `Unknown game ${body.gameId}`);
        }
        if (player.level < game.unlockLevel) {
            return fail(403, 202, `Game ${game.slug} unlocks at level ${game.unlockLevel}`);
        }
        const host = ctx.headers.host || '127.0.0.1';
        return answer({ gameSession: createSession(ctx.state, host, player, game, hasDefault ? body.defaultBet : 0) });
    },
};
