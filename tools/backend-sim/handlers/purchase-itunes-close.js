'use strict';

// The Apple close call: checks the receipt, grants the chips and moves the payment bar.

const { close } = require('../lib/purchases');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'purchase/itunes/close',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        return error ?? close(ctx.state, 'itunes', player, body, ctx.sockets);
    },
};
