'use strict';

// The Windows store open call: the product, its price and the cart, before the payment sheet opens.

const { open } = require('../lib/purchases');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'purchase/windows/open',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        return error ?? open(ctx.state, 'windows', player, body);
    },
};
