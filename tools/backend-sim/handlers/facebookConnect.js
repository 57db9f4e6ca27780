'use strict';

// Attaches a Facebook account to the session's player and answers a new session. A token
// already linked to another player is API error 111; a missing or invalid one 110.

const { fail } = require('../lib/envelope');
const { openSession, playerOf, store } = require('../lib/players');

module.exports = {
    path: 'facebookConnect',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const token = body.accessToken;
        if (typeof token !== 'string' || token === '' || token.startsWith('invalid')) {
            return fail(401, 110, 'Invalid Facebook token');
        }
        const players = store(ctx.state);
        const key = `facebook:${token}`;
        const owner = players.providers.get(key);
        if (owner && owner !== player.id) {
            return fail(409, 111, 'Facebook account already linked to another player');
        }
        players.providers.set(key, player.id);
        player.isFbUser = true;
        return openSession(ctx.state, player);
    },
};
