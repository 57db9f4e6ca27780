'use strict';

// The e-mail login: "email" and "password" of a registered account (the seeded one, or one
// that "signup" registered). A wrong pair is API error 100.

const { fail } = require('../lib/envelope');
const { openSession, store } = require('../lib/players');

module.exports = {
    path: 'login',
    handle(ctx) {
        const body = ctx.json || {};
        const players = store(ctx.state);
        const email = typeof body.email === 'string' ? body.email.toLowerCase() : '';
        const player = players.users.get(players.emails.get(email));
        if (!player || typeof body.password !== 'string' || player.password !== body.password) {
            return fail(401, 100, 'Invalid email or password');
        }
        return openSession(ctx.state, player);
    },
};
