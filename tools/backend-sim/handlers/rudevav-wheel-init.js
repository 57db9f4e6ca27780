'use strict';

// The player's rudevav wheel waiting to be collected, or null.

const { answer } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const wheels = require('../lib/rudevavWheel');

module.exports = {
    path: 'rudevav-wheel/init',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        return answer({ Rudevavv2: wheels.pending(player) });
    },
};
