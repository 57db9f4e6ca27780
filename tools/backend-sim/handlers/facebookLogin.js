'use strict';

// The Facebook login: "accessToken" of the provider and "age" true. The token's account, made
// on its first use. A missing token, or one starting with "invalid", is API error 110.

const { fail } = require('../lib/envelope');
const { createPlayer, openSession, store } = require('../lib/players');

module.exports = {
    path: 'facebookLogin',
    handle(ctx) {
        const body = ctx.json || {};
        const token = body.accessToken;
        if (typeof token !== 'string' || token === '' || token.startsWith('invalid')) {
            return fail(401, 110, 'Invalid Facebook token');
        }
        const players = store(ctx.state);
        const key = `facebook:${token}`;
        let player = players.users.get(players.providers.get(key));
        if (!player) {
            player = createPlayer(ctx.state, { isFbUser: true });
            players.providers.set(key, player.id);
        }
        return openSession(ctx.state, player);
    },
};
