'use strict';

// Opens the shopping cart of a golden slot for "slotSlug"; the store purchase's open and close
// calls carry its id, and the close books the game.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const { isGame, openCart } = require('../lib/goldenSlots');

module.exports = {
    path: 'golden-slots/buy',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (!isGame(body.slotSlug)) {
            return fail(400, 404, 'Unknown slot');
        }
        return answer({ data: { ShoppingCartId: openCart(ctx.state, ctx.sockets, player, body.slotSlug) } });
    },
};
