'use strict';

// The e-mail registration of the session's player: "email", "username", "password", "age"
// true and "newsletter" (a boolean). Answers no session; the registered pair then works for
// "login". API errors: 220 invalid e-mail, 221 e-mail taken, 212 user name taken, 213 password
// shorter than six characters.

const { answer, fail } = require('../lib/envelope');
const { playerOf, store } = require('../lib/players');

module.exports = {
    path: 'signup',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const players = store(ctx.state);
        const email = typeof body.email === 'string' ? body.email.toLowerCase() : '';
        const username = typeof body.username === 'string' ? body.username.toLowerCase() : '';
        if (!/^[^@\s]+@[^@\s]+\.[^@\s]+$/.test(email)) {
            return fail(400, 220, 'Invalid email');
        }
        if (players.emails.has(email)) {
            return fail(409, 221, 'Email already registered');
        }
        if (username === '' || players.usernames.has(username)) {
            return fail(409, 212, 'Username already taken');
        }
        if (typeof body.password !== 'string' || body.password.length < 6) {
            return fail(400, 213, 'Password too short');
        }
        if (typeof body.newsletter !== 'boolean' || body.age !== true) {
            return fail(400, 400, 'newsletter and age are booleans');
        }
        players.emails.set(email, player.id);
        players.usernames.add(username);
        Object.assign(player, {
            email,
            name: body.username,
            password: body.password,
            newsletter: body.newsletter ? 1 : 0,
        });
        return answer({});
    },
};
