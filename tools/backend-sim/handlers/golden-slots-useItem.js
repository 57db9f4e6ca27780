'use strict';

// Makes "slotSlug" golden with the player's free-unlock item.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { isGame, useItem } = require('../lib/goldenSlots');

module.exports = {
    path: 'golden-slots/useItem',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (!isGame(body.slotSlug)) {
            return fail(400, 404, 'Unknown slot');
        }
        if (!useItem(ctx.state, ctx.sockets, player, body.slotSlug)) {
            return fail(400, 409, 'No free unlock item');
        }
        return answer({ data: { MyData: {} } });
    },
};
