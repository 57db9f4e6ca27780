'use strict';

// The rating box's text: "feedback" ("[<rating>]: <text>") and "origin" for the session's
// player. The emulator keeps nothing: GET /__sim/log shows the body.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');

module.exports = {
    path: 'feedback',
    handle(ctx) {
        const body = ctx.json || {};
        const { error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        if (typeof body.feedback !== 'string' || typeof body.origin !== 'string') {
            return fail(400, 400, 'missing fields: feedback, origin');
        }
        return answer({});
    },
};
