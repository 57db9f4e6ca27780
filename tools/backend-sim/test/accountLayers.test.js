'use strict';

// The account screens' and small layers' emulator parts: the grace period that "init" sends
// and "user/deleteAccount" uses, "feedback", and the scenarios that reach each screen.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { QUICK_PLAY_PASSWORD, USER_DELETE_SECONDS } = require('../lib/players');
const { useSim } = require('./harness');

const sim = useSim();
const { exchange, post } = sim;

const INIT = { locale: 'en_GB', type: 'android', version: '1.0.0', store: 'en' };

async function signUp(deviceId) {
    const answer = await post('quickSignup', { deviceId, password: QUICK_PLAY_PASSWORD, age: true });
    assert.equal(answer.status, 200);
    return answer.session.id;
}

async function scenario(name) {
    await post('__sim/reset', {});
    assert.equal((await exchange('__sim/scenario', { name })).httpStatus, 200);
}

test('the deletion waits the grace period that init sends', async () => {
    await post('__sim/reset', {});
    const init = await post('init', INIT);
    assert.equal(init.config.unityRemoteSettings['user-delete-time'], USER_DELETE_SECONDS);
    assert.equal(init.config.unityRemoteSettings.feedback, undefined);
    const sessionId = await signUp('d-grace');
    const before = Math.floor(Date.now() / 1000);
    const deleted = await post('user/deleteAccount', { sessionId });
    assert.ok(Math.abs(deleted.user.purgeDate - (before + USER_DELETE_SECONDS)) <= 2);
});

test('feedback takes its two texts for a session', async () => {
    await post('__sim/reset', {});
    const sessionId = await signUp('d-feedback');
    assert.equal((await post('feedback', { sessionId, feedback: '[4]: nice', origin: 'ratebox' })).status, 200);
    assert.equal((await post('feedback', { sessionId, feedback: 4 })).status, 400);
    assert.equal((await post('feedback', { feedback: 'x', origin: 'ratebox' })).status, 403);
});

test('the scenarios reach the sign-up layer, the revisit, the rating box, the update and the web offer', async () => {
    await scenario('signup-reminder');
    let sessionId = await signUp('d-s1');
    assert.deepEqual((await post('heartbeat', { deviceId: 'd-s1', sessionId })).signUpReminder, { chips: 500000 });
    assert.equal((await post('heartbeat', { deviceId: 'd-s1', sessionId })).signUpReminder, undefined, 'once');

    await scenario('pending-deletion');
    sessionId = await signUp('d-s2');
    const purge = (await post('heartbeat', { deviceId: 'd-s2', sessionId })).user.purgeDate;
    assert.ok(Math.abs(purge - (Math.floor(Date.now() / 1000) + 3 * 86400)) <= 2);

    await scenario('ratebox-first-start');
    const init = await post('init', INIT);
    assert.deepEqual(init.config.unityRemoteSettings.feedback, { 'show-first-after-appstarts': 1 });

    for (const [name, force] of [['update-available', false], ['update-forced', true]]) {
        await scenario(name);
        sessionId = await signUp(`d-${name}`);
        const update = (await post('heartbeat', { deviceId: `d-${name}`, sessionId })).update;
        assert.equal(update.currentVersion, '99_0_0');
        assert.equal(update.force, force);
        assert.equal(update.versionUpgrade.reward.chips, 50000);
    }

    await scenario('web-offer');
    sessionId = await signUp('d-web');
    const beat = await post('heartbeat', { deviceId: 'd-web', sessionId });
    const lobby = beat.events.find((e) => e.event_type === 'remote-teasers').mobileTeasers._lobbyteaser;
    assert.equal(lobby.Action, 'open_weblayer');
    assert.match(lobby.Param, /^http:\/\/127\.0\.0\.1:\d+\/static\/weblayer\/offer\.html$/);
    const page = await sim.get('static/weblayer/offer.html');
    assert.equal(page.httpStatus, 200);
    assert.ok(page.bytes.toString().includes("alert('close')"));
});
