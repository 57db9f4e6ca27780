'use strict';

// Collects the player's rudevav wheel of the game "gameId": its amount goes to the chips.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const wheels = require('../lib/rudevavWheel');

module.exports = {
    path: 'rudevav-wheel/collect',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (typeof body.gameId !== 'string' || body.gameId === '') {
            return fail(400, 400, 'Invalid gameId');
        }
        const collected = wheels.collect(player, body.gameId);
        if (collected.error) {
            return fail(404, 201, 'No rudevav wheel to collect for this game');
        }
        return answer({ collected: collected.amount, wallet: { chips: collected.chips, real: 0 } });
    },
};
