'use strict';

// Buys one package of joker-rudevav spins of the game "slug" with the player's jokers. The
// answer carries the game's new record; the same record is pushed on the main socket.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const jokers = require('../lib/jokerRudevavs');

module.exports = {
    path: 'playJokerRudevav',
    async handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (typeof body.slug !== 'string' || body.slug === '') {
            return fail(400, 400, 'Invalid slug');
        }
        const bought = jokers.buy(ctx.state, player, body.slug);
        if (bought.error === 'unknown-game') {
            return fail(404, 201, `No joker rudevav for ${body.slug}`);
        }
        if (bought.error === 'short') {
            return fail(400, 301, 'Not enough jokers');
        }
        await jokers.push(ctx.sockets, player.id, bought.record).catch(() => {});
        return answer({ JokerRudevav: { Data: bought.record } });
    },
};
