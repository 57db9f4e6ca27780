'use strict';

// The failure scenarios of a start-up: chosen by flag at start or through /__sim/scenario,
// each answering "init" or the session calls the way the client turns into one outcome.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const net = require('node:net');
const { QUICK_PLAY_PASSWORD } = require('../lib/players');
const { useSim } = require('./harness');

// Started in "init-fails-once": the flag is what the first test checks.
const sim = useSim(['--scenario', 'init-fails-once']);
const { exchange, post } = sim;

const INIT = { locale: 'en_GB', type: 'android', version: '1.0.0', store: 'en' };

// [HTTP status, envelope status, first error code or null].
function outcome({ httpStatus, body }) {
    const error = body.errors?.[0] ?? body.error ?? null;
    return [httpStatus, body.status, error ? error.code : null];
}

const select = (name) => exchange('__sim/scenario', { name });
const current = async () => JSON.parse((await sim.get('__sim/scenario')).bytes).r;

async function signUp(deviceId) {
    const answer = await post('quickSignup', { deviceId, password: QUICK_PLAY_PASSWORD, age: true });
    assert.equal(answer.status, 200);
    return answer.session.id;
}

const heartbeat = (deviceId, sessionId) => exchange('heartbeat', { deviceId, sessionId });

test('the start flag fails only the first init, also after a reset', async () => {
    assert.deepEqual(outcome(await exchange('init', INIT)), [500, 500, 500]);
    assert.deepEqual(outcome(await exchange('init', INIT)), [200, 200, null]);
    assert.deepEqual(outcome(await exchange('init', INIT)), [200, 200, null]);
    await post('__sim/reset', {});
    assert.equal((await current()).name, 'init-fails-once');
    assert.deepEqual(outcome(await exchange('init', INIT)), [500, 500, 500]);
    assert.deepEqual(outcome(await exchange('init', INIT)), [200, 200, null]);
});

test('init scenarios answer every init the same way, and leave the session calls alone', async () => {
    const cases = [
        ['init-fails', [500, 500, 500]],
        ['maintenance', [200, 406, 406]],
        ['default', [200, 200, null]],
    ];
    for (const [name, expected] of cases) {
        assert.equal((await select(name)).body.r.name, name);
        for (let i = 0; i < 3; ++i) {
            assert.deepEqual(outcome(await exchange('init', INIT)), expected, `${name} #${i}`);
        }
        const sessionId = await signUp(`d-${name}`);
        assert.deepEqual(outcome(await heartbeat(`d-${name}`, sessionId)), [200, 200, null], name);
    }
});

test('session scenarios refuse the heartbeat with the code of their outcome', async () => {
    const cases = [
        ['deleted-account', [200, 403, 4]],
        ['banned', [200, 403, 115]],
        ['heartbeat-error', [500, 500, 500]],
    ];
    for (const [name, expected] of cases) {
        await select(name);
        assert.deepEqual(outcome(await exchange('init', INIT)), [200, 200, null], name);
        // A new account is made as usual and its other calls work; its heartbeat is what fails.
        const sessionId = await signUp(`d-${name}`);
        const locale = await exchange('user/setLocale', { deviceId: `d-${name}`, sessionId, locale: 'de_DE' });
        assert.deepEqual(outcome(locale), [200, 200, null], name);
        for (let i = 0; i < 2; ++i) {
            assert.deepEqual(outcome(await heartbeat(`d-${name}`, sessionId)), expected, `${name} #${i}`);
        }
        await select('default');
        assert.deepEqual(outcome(await heartbeat(`d-${name}`, sessionId)), [200, 200, null], name);
    }
});

test('expired-session ends the sessions open when chosen; a new device sign-up works', async () => {
    await select('default');
    const stored = await signUp('d-exp');
    await select('expired-session');
    assert.deepEqual(outcome(await heartbeat('d-exp', stored)), [200, 403, 6]);
    const fresh = await signUp('d-exp');
    assert.deepEqual(outcome(await heartbeat('d-exp', fresh)), [200, 200, null]);
    assert.deepEqual(outcome(await heartbeat('d-exp', stored)), [200, 403, 6]);
});

test('a script still comes first, and an unknown name changes nothing', async () => {
    await select('maintenance');
    await post('__sim/script', { init: [{ status: 200, r: true }] });
    assert.deepEqual(outcome(await exchange('init', INIT)), [200, 200, null]);
    assert.deepEqual(outcome(await exchange('init', INIT)), [200, 406, 406]);

    const refused = await select('no-such-scenario');
    assert.equal(refused.httpStatus, 400);
    assert.match(refused.body.errors[0].message, /known: default, init-fails-once/);
    const { name, known } = await current();
    assert.equal(name, 'maintenance');
    assert.ok(known.includes('heartbeat-error'));
});

test('content and host scenarios answer the CDN, static and heartbeat paths as they say', async () => {
    // [scenario, path, HTTP status or "dropped", a part of the body].
    const cases = [
        ['catalog-missing', 'cdn/content/catalog.json', 404, 'Not found'],
        ['catalog-missing', 'cdn/content/catalog.hash', 404, 'Not found'],
        ['catalog-not-json', 'cdn/content/catalog.json', 200, '<html>'],
        ['catalog-wrong-shape', 'cdn/content/catalog.json', 200, '"entries":"none"'],
        ['heartbeat-held', 'heartbeat', 'dropped', ''],
        ['answer-junk', 'quickSignup', 200, '"id":"sess-scenario-0f1e2d3c4b5a6978","validUntil":4102444800}}}x!'],
        ['default', 'cdn/content/catalog.json', 200, '"entries"'],
        ['default', 'static/games/index.html?game=spin-city', 200, 'gamecontainer'],
        ['game-page-fails', 'static/games/index.html?game=spin-city', 404, 'Not found'],
        ['game-page-fails', 'static/sample.json', 200, ''],
    ];
    for (const [name, p, status, part] of cases) {
        await select(name);
        const started = Date.now();
        let answer;
        try {
            const posted = p === 'heartbeat' || p === 'quickSignup';
            const res = await fetch(`${sim.base()}/${p}`, posted ? { method: 'POST', body: '{}' } : {});
            answer = { status: res.status, text: await res.text() };
        } catch {
            answer = { status: 'dropped', text: '' };
        }
        assert.equal(answer.status, status, `${name} ${p}`);
        assert.ok(answer.text.includes(part), `${name} ${p}: ${answer.text}`);
        if (name === 'heartbeat-held') {
            assert.ok(Date.now() - started >= 900, 'held about a second');
        }
    }

    // Slow and silent paths are still waiting after a while; the rest of the tree is not.
    const silent = [
        ['catalog-slow', 'cdn/content/catalog.hash'],
        ['static-silent', 'static/localization/en_GB/default.po'],
        ['init-silent', 'init', { method: 'POST', body: JSON.stringify(INIT) }],
        ['signup-silent', 'quickSignup', { method: 'POST', body: '{}' }],
    ];
    for (const [name, p, options = {}] of silent) {
        await select(name);
        const waited = await Promise.race([
            fetch(`${sim.base()}/${p}`, options).then(() => 'answered', () => 'dropped'),
            new Promise((resolve) => setTimeout(() => resolve('waiting'), 500)),
        ]);
        assert.equal(waited, 'waiting', `${name} ${p}`);
    }
    assert.equal((await sim.get('cdn/app_production/cv.json')).httpStatus, 200);

    await select('answer-huge');
    const huge = await fetch(`${sim.base()}/quickSignup`, { method: 'POST', body: '{}' });
    assert.equal(huge.headers.get('content-length'), null);
    const hugeText = await huge.text();
    assert.equal(hugeText.length, 50 * 1024 * 1024);
    assert.equal(JSON.parse(hugeText).r.session.id, 'sess-scenario-0f1e2d3c4b5a6978');

    await select('cdn-refused');
    assert.equal((await exchange('init', INIT)).body.cv.cdn, '127.0.0.1:1/cdn');
    await select('expired-on-validation');
    const sessionId = await signUp('d-validation');
    assert.deepEqual(outcome(await heartbeat('d-validation', sessionId)), [200, 403, 6]);
    assert.deepEqual(outcome(await heartbeat('d-validation', sessionId)), [200, 200, null]);
    await select('default');
    assert.match((await exchange('init', INIT)).body.cv.cdn, /^127\.0\.0\.1:\d+\/cdn$/);
});

test('socket-garbage points the heartbeat at a listener that answers garbage and closes', async () => {
    await select('socket-garbage');
    const sessionId = await signUp('d-garbage');
    const answer = await heartbeat('d-garbage', sessionId);
    const socket = answer.body.socketConfigs.casinoSocket;
    assert.equal(socket.host, '127.0.0.1');
    assert.notEqual(socket.port, Number(new URL(sim.base()).port));
    const received = await new Promise((resolve, reject) => {
        const chunks = [];
        const client = net.connect(socket.port, socket.host, () => client.write('GET /socket.io/ HTTP/1.1\r\n\r\n'));
        client.on('data', (chunk) => chunks.push(chunk));
        client.on('end', () => resolve(Buffer.concat(chunks).toString('latin1')));
        client.on('error', reject);
    });
    assert.ok(received.includes('garbage'), received);
    assert.ok(!received.startsWith('HTTP/'), received);

    await select('default');
    const normal = await heartbeat('d-garbage', sessionId);
    assert.equal(normal.body.socketConfigs.casinoSocket.port, Number(new URL(sim.base()).port));
});

test('grid-lobby gives the players made after it the grid split test; default gives them none', async () => {
    await select('grid-lobby');
    const gridSession = await signUp('d-grid');
    const grid = await heartbeat('d-grid', gridSession);
    assert.equal(grid.body.user.splitTests['lobby-layout-test'], 'grid');

    await select('default');
    const plainSession = await signUp('d-plain');
    const plain = await heartbeat('d-plain', plainSession);
    assert.equal(Object.hasOwn(plain.body.user.splitTests, 'lobby-layout-test'), false);
    assert.equal(plain.body.user.splitTests['lobby-layout'], 'b');
});
