'use strict';

// The group single sign-on ("idToken": the access token of the group identity provider), for
// login and connect alike. Only a token that the emulator's provider (lib/kalvo.js) gave out and
// has not revoked counts; its provider account maps to one player: an unknown account is linked
// to the player of a valid session in the body, or else gets a player of its own. Any other token
// is API error 422.

const { fail } = require('../lib/envelope');
const { issuedUser } = require('../lib/kalvo');
const { openSession, providerPlayer } = require('../lib/players');

module.exports = {
    path: 'sso/kalvo',
    handle(ctx) {
        const body = ctx.json || {};
        const token = body.idToken;
        const account = typeof token === 'string' ? issuedUser(ctx.state, token) : undefined;
        if (account === undefined) {
            return fail(422, 422, 'Invalid kalvo token');
        }
        const fields = { isSsoUser: true };
        return openSession(ctx.state, providerPlayer(ctx.state, body, 'kalvo', account, fields));
    },
};
