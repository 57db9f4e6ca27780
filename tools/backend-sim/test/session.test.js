'use strict';

// The emulator's session paths: sign-ups and logins give sessions that the heartbeat and the
// account calls accept; refusals carry the API error codes the client acts on.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { QUICK_PLAY_PASSWORD } = require('../lib/players');
const { useSim } = require('./harness');

const sim = useSim();
const { post } = sim;

async function signUp() {
    const answer = await post('quickSignup', { deviceId: 'd-1', password: QUICK_PLAY_PASSWORD, age: true });
    assert.equal(answer.status, 200);
    return answer.session.id;
}

test('a device sign-up gives a session whose heartbeat carries the whole state', async () => {
    await post('__sim/reset', {});
    const sessionId = await signUp();
    const port = Number(new URL(sim.base()).port);
    const beat = await post('heartbeat', { deviceId: 'd-1', sessionId });
    assert.equal(beat.status, 200);
    assert.match(beat.user.id, /^u-/);
    assert.equal(typeof beat.user.wallet.chips, 'number');
    assert.ok(beat.user.inventory.active);
    assert.deepEqual(beat.socketConfigs.casinoSocket, { ssl: false, host: '127.0.0.1', port });
    assert.ok(beat.events.every((e) => 'outputData' in e && 'settings' in e && 'mobileTeasers' in e));
    assert.equal(beat.featureList.shop.unlockLevel, 1);
    assert.equal((await post('user/setLocale', { deviceId: 'd-1', sessionId, locale: 'de_DE' })).status, 200);
    assert.equal((await post('heartbeat', { deviceId: 'd-1', sessionId })).user.locale, 'de_DE');
});

test('refusals carry the codes the client acts on', async () => {
    await post('__sim/reset', {});
    const expired = await post('heartbeat', { deviceId: 'd-1', sessionId: 's-unknown' });
    assert.deepEqual([expired.status, expired.errors[0].code], [403, 6]);
    const withSession = await post('quickSignup', { deviceId: 'd', sessionId: 's', password: QUICK_PLAY_PASSWORD, age: true });
    assert.equal(withSession.status, 400);
    assert.equal((await post('quickSignup', { deviceId: 'd', password: 'wrong', age: true })).errors[0].code, 101);
    assert.equal((await post('login', { email: 'ada@example.invalid', password: 'no' })).errors[0].code, 100);
    assert.equal((await post('facebookLogin', { age: true })).errors[0].code, 110);
    assert.equal((await post('sso/google', {})).errors[0].code, 422);
    assert.equal((await post('sso/kalvo', { idToken: 'invalid-1' })).errors[0].code, 422);
    assert.equal((await post('userLogin', { type: 'directLogin', dl: 'short' })).errors[0].code, 120);
});

test('logins, connects, registration and deletion', async () => {
    await post('__sim/reset', {});
    assert.equal((await post('login', { email: 'ada@example.invalid', password: 'correct-horse-7' })).status, 200);
    const first = await signUp();
    const second = await signUp();
    assert.equal((await post('facebookConnect', { sessionId: first, accessToken: 'fb-1', age: true })).status, 200);
    const linked = await post('facebookConnect', { sessionId: second, accessToken: 'fb-1', age: true });
    assert.equal(linked.errors[0].code, 111);
    const registered = await post('signup', {
        sessionId: second, email: 'bob@example.invalid', username: 'bob', password: 'secret-1', age: true, newsletter: false,
    });
    assert.equal(registered.status, 200);
    const again = await post('signup', {
        sessionId: first, email: 'bob@example.invalid', username: 'other', password: 'secret-1', age: true, newsletter: true,
    });
    assert.equal(again.errors[0].code, 221);
    assert.equal((await post('login', { email: 'bob@example.invalid', password: 'secret-1' })).status, 200);
    assert.equal((await post('loginByMigrationToken', { token: 'm-1' })).status, 200);
    assert.equal((await post('loginByMigrationToken', { token: 'm-1' })).errors[0].code, 130);
    const deleted = await post('user/deleteAccount', { sessionId: second });
    assert.ok(deleted.user.purgeDate > 0);
    assert.equal((await post('user/cancelDeleteAccount', { sessionId: second })).user.purgeDate, null);
    assert.equal((await post('forgotPassword', { email: 'bob@example.invalid' })).status, 200);
});
