'use strict';

// "freespins/get": the player's open free and special spins (lib/specialSpins.js).

const { answer } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const specialSpins = require('../lib/specialSpins');

module.exports = {
    path: 'freespins/get',
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        return error ?? answer(specialSpins.get(player));
    },
};
