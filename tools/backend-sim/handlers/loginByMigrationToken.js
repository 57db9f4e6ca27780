'use strict';

// The one-time login of a player who comes from the previous app generation: "token" is its
// migration token. The token's account is made on its first use; using a token a second time
// is API error 130, a missing one 400.

const { fail } = require('../lib/envelope');
const { createPlayer, openSession, store } = require('../lib/players');

module.exports = {
    path: 'loginByMigrationToken',
    handle(ctx) {
        const body = ctx.json || {};
        if (typeof body.token !== 'string' || body.token === '') {
            return fail(400, 400, 'missing fields: token');
        }
        const players = store(ctx.state);
        if (players.migrationTokens.has(body.token)) {
            return fail(403, 130, 'Migration token already used');
        }
        const player = createPlayer(ctx.state, { name: 'Returning Player' });
        players.migrationTokens.set(body.token, player.id);
        return openSession(ctx.state, player);
    },
};
