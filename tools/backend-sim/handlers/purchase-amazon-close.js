'use strict';

// The Amazon close call: checks the receipt, grants the chips and moves the payment bar.

const { close } = require('../lib/purchases');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'purchase/amazon/close',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        return error ?? close(ctx.state, 'amazon', player, body, ctx.sockets);
    },
};
