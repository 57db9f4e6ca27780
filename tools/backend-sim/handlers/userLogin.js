'use strict';

// The direct login of a link ("type" "directLogin", "dl" the link's hash of at least 16 hex
// digits): the hash's account, made on its first use. Anything else is API error 120.

const { fail } = require('../lib/envelope');
const { createPlayer, openSession, store } = require('../lib/players');

module.exports = {
    path: 'userLogin',
    handle(ctx) {
        const body = ctx.json || {};
        if (body.type !== 'directLogin' || typeof body.dl !== 'string' || !/^[0-9a-f]{16,}$/.test(body.dl)) {
            return fail(404, 120, 'Unknown direct login');
        }
        const players = store(ctx.state);
        let player = players.users.get(players.directLogins.get(body.dl));
        if (!player) {
            player = createPlayer(ctx.state);
            players.directLogins.set(body.dl, player.id);
        }
        return openSession(ctx.state, player);
    },
};
