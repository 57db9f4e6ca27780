'use strict';

// The player's language: "locale" as a long locale ("de_DE"); later heartbeats carry it in
// the user block.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'user/setLocale',
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (typeof body.locale !== 'string' || !/^[a-z]{2}_[A-Z]{2}$/.test(body.locale)) {
            return fail(400, 400, 'Invalid locale');
        }
        player.locale = body.locale;
        return answer({});
    },
};
