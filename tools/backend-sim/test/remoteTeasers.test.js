'use strict';

// The emulator's side of the lobby's teasers and side menu: the running event with remote
// teasers and its control, the teaser pictures on the CDN, the legal links of the remote
// settings, the newsletter and language calls, and the scenario of a registered player.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');
const { DUMMY_EMAIL_DOMAIN, QUICK_PLAY_PASSWORD } = require('../lib/players');
const { SLUG, LOCALES, TEASERS } = require('../lib/remoteTeasers');

const sim = useSim();
const { post, exchange, get } = sim;

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function teaserEventOf(heartbeat) {
    return heartbeat.events.find((event) => event.slug === SLUG);
}

function pngSize(bytes) {
    return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test('the heartbeat carries two rotation teasers and one lobby teaser until the event is ended', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-teasers');
    const event = teaserEventOf(await call('heartbeat'));
    assert.ok(event, 'the remote-teaser event runs');
    assert.ok(Number(event.start) < Date.now() / 1000 && event.end > Date.now() / 1000);
    const teasers = event.mobileTeasers;
    assert.equal(teasers._rotationteaser.length, 2);
    assert.equal(typeof teasers._lobbyteaser, 'object');
    const all = [...teasers._rotationteaser, teasers._lobbyteaser];
    assert.equal(new Set(all.map((t) => t.Asset)).size, 3, 'every teaser has an asset of its own');
    for (const teaser of all) {
        assert.match(teaser.Asset, /^teasers\/[a-z-]+\/bg_\{locale\}\.png$/);
        assert.equal(teaser.Prefab, 'RemoteImage');
        assert.equal(typeof teaser.Priority, 'number');
        assert.ok(['start_game', 'open_shop'].includes(teaser.Action), teaser.Action);
    }

    // The emulator's clock counts whole seconds: let one pass, so moving times would show.
    await new Promise((resolve) => setTimeout(resolve, 1100));
    assert.deepEqual(teaserEventOf(await call('heartbeat')), event,
        'a later heartbeat sends the same event, its times included');

    const ended = await post('__sim/events', { ended: [SLUG] });
    assert.deepEqual(ended.r, { ended: [SLUG] });
    const without = await call('heartbeat');
    assert.equal(teaserEventOf(without), undefined);
    assert.ok(without.events.some((e) => e.slug === 'slot-race-weekly-12'), 'the other events stay');

    await post('__sim/events', { ended: [] });
    assert.ok(teaserEventOf(await call('heartbeat')), 'an empty list brings it back');
    await post('__sim/events', { ended: [SLUG] });
    await post('__sim/reset', {});
    const again = await sim.player('d-teasers-2');
    assert.ok(teaserEventOf(await again.call('heartbeat')), 'a reset forgets ended events');
});

test('the events control refuses a body without a list of slugs', async () => {
    for (const body of [{}, { ended: 'x' }, { ended: [1] }]) {
        const refused = await exchange('__sim/events', body);
        assert.equal(refused.httpStatus, 400, JSON.stringify(body));
        assert.equal(refused.body.status, 400);
    }
});

test('every teaser folder serves its background and button per locale, listed in cv.json', async () => {
    const cv = JSON.parse((await get('cdn/app_production/cv.json')).bytes.toString('utf8'));
    for (const [name, { size }] of Object.entries(TEASERS)) {
        for (const locale of LOCALES) {
            for (const [file, expected] of [[`bg_${locale}.png`, size], [`button_${locale}.png`, [360, 120]]]) {
                const p = `cdn/app_production/teasers/${name}/${file}`;
                const answer = await get(p);
                assert.equal(answer.httpStatus, 200, p);
                assert.deepEqual(answer.bytes.subarray(0, 8), PNG_SIGNATURE, p);
                assert.deepEqual(pngSize(answer.bytes), expected, p);
                assert.match(cv[p], /^[0-9a-f]{12}$/, p);
            }
        }
    }
    assert.equal((await get('cdn/app_production/teasers/spring-slots/bg_fr.png')).httpStatus, 404);
});

test('init names the side menu\'s legal links', async () => {
    const init = await post('init', { locale: 'en_GB', type: 'android', version: '3.2.1', store: 'google' });
    const links = init.config.unityRemoteSettings['external-sidebar-links'];
    assert.deepEqual(Object.keys(links).sort(), ['imprint', 'security', 'tos']);
    // Paths: the client puts its build's website URL and "/" before each.
    for (const path of Object.values(links)) {
        assert.match(path, /^[a-z][a-z0-9/_-]*$/);
    }
});

test('newsletter and language calls answer and later heartbeats carry the change', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-menu');
    const off = await call('user/setNewsletter', { newsletter: '0' });
    assert.equal(off.status, 200);
    assert.equal(off.user.newsletter, 0);
    assert.equal((await call('user/setNewsletter', { newsletter: '1' })).user.newsletter, 1);
    assert.equal((await call('heartbeat')).user.newsletter, 1);
    assert.equal((await call('user/setLocale', { locale: 'de_DE' })).status, 200);
    assert.equal((await call('heartbeat')).user.locale, 'de_DE');
    assert.equal((await call('user/setLocale', { locale: 'german' })).status, 400);
});

test('registered-player gives new accounts a real e-mail address and status active', async () => {
    await post('__sim/reset', {});
    const guest = await sim.player('d-guest');
    assert.ok(guest.user.email.endsWith(`@${DUMMY_EMAIL_DOMAIN}`), guest.user.email);

    const chosen = await post('__sim/scenario', { name: 'registered-player' });
    assert.equal(chosen.r.name, 'registered-player');
    const registered = await sim.player('d-registered');
    assert.match(registered.user.email, /^player-\d+@example\.invalid$/);
    assert.equal(registered.user.status, 'active');
    const again = await post('quickSignup', { deviceId: 'd-registered-2', password: QUICK_PLAY_PASSWORD, age: true });
    assert.equal(again.status, 200);

    await post('__sim/reset', {});
    const afterReset = await sim.player('d-guest-2');
    assert.ok(afterReset.user.email.endsWith(`@${DUMMY_EMAIL_DOMAIN}`), 'a reset goes back to guests');
});
