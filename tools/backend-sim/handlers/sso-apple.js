'use strict';

// The Apple sign-in ("idToken"), for login and connect alike: the token's account; an unknown
// token is linked to the player of a valid session in the body, or else gets an account of
// its own. A missing token, or one starting with "invalid", is API error 422.

const { fail } = require('../lib/envelope');
const { openSession, providerPlayer } = require('../lib/players');

module.exports = {
    path: 'sso/apple',
    handle(ctx) {
        const body = ctx.json || {};
        const token = body.idToken;
        if (typeof token !== 'string' || token === '' || token.startsWith('invalid')) {
            return fail(422, 422, 'Invalid apple token');
        }
        const fields = { isSsoUser: true };
        if (typeof body.email === 'string' && body.email.includes('@')) {
            fields.email = body.email;
        }
        if (typeof body.givenName === 'string') {
            fields.name = [body.givenName, body.familyName].filter((n) => typeof n === 'string' && n).join(' ');
        }
        return openSession(ctx.state, providerPlayer(ctx.state, body, 'apple', token, fields));
    },
};
