'use strict';

// Whether a live competition event is shown, and the slot race's flag ladder of the player
// (lib/slotRace.js).

const { answer } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { initialData } = require('../lib/slotRace');

module.exports = {
    path: 'competitions2/initial',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        return answer(initialData(player));
    },
};
