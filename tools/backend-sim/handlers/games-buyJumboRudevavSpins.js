'use strict';

// Opens the shopping cart of one package of jumbo-rudevav spins of the game "gameSlug"; the
// store purchase's open and close calls carry its id, and the close activates the game's
// jumbo record (lib/jumboRudevavs.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const jumbos = require('../lib/jumboRudevavs');

module.exports = {
    path: 'games/buyJumboRudevavSpins',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (typeof body.gameSlug !== 'string' || body.gameSlug === '') {
            return fail(400, 400, 'Invalid gameSlug');
        }
        if (!jumbos.isGame(body.gameSlug)) {
            return fail(404, 201, `No jumbo rudevav for ${body.gameSlug}`);
        }
        return answer({ Data: { ShoppingCartId: jumbos.openCart(ctx.state, ctx.sockets, player, body.gameSlug) } });
    },
};
