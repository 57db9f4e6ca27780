'use strict';

// The device sign-up: a new guest account for the device, answered with a new session. The
// body carries the build's quick-play password (it must match the one of the build settings)
// and "age" true; a session id in it means the client mixed up its calls.

const { fail } = require('../lib/envelope');
const { QUICK_PLAY_PASSWORD, createPlayer, openSession } = require('../lib/players');

module.exports = {
    path: 'quickSignup',
    handle(ctx) {
        const body = ctx.json || {};
        if (typeof body.deviceId !== 'string' || body.deviceId === '') {
            return fail(400, 400, 'missing fields: deviceId');
        }
        if ('sessionId' in body) {
            return fail(400, 400, 'quickSignup takes no session');
        }
        const password = body.password;
        if (typeof password !== 'string' || password === '' ||
            (QUICK_PLAY_PASSWORD !== null && password !== QUICK_PLAY_PASSWORD)) {
            return fail(401, 101, 'Invalid quick play password');
        }
        if (body.age !== true) {
            return fail(400, 102, 'Age confirmation missing');
        }
        return openSession(ctx.state, createPlayer(ctx.state));
    },
};
