'use strict';

// Self-test of the emulator: starts server.js as the tests do, talks to it over HTTP and
// a real Socket.IO client. Run with `npm test` in this folder.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const path = require('node:path');
const readline = require('node:readline');
const { io } = require('socket.io-client');

let child;
let base;

function startSim(args) {
    const proc = spawn(process.execPath, [path.join(__dirname, '..', 'server.js'), '--port', '0', ...args], {
        stdio: ['pipe', 'pipe', 'inherit'],
    });
    return new Promise((resolve, reject) => {
        const lines = readline.createInterface({ input: proc.stdout });
        lines.once('line', (line) => resolve({ proc, info: JSON.parse(line) }));
        proc.once('exit', (code) => reject(new Error(`server exited with ${code}`)));
    });
}

async function call(method, p, body) {
    const res = await fetch(`${base}${p}`, {
        method,
        body: body === undefined ? undefined : typeof body === 'string' ? body : JSON.stringify(body),
        redirect: 'manual',
    });
    const text = await res.text();
    let json = null;
    try {
        json = JSON.parse(text);
    } catch {
        // Not JSON: the caller looks at text.
    }
    return { status: res.status, headers: res.headers, text, json };
}

function connect(userId) {
    const socket = io(base, { path: '/socket.io/', transports: ['websocket'], query: { userId }, reconnection: false });
    return new Promise((resolve, reject) => {
        socket.once('connect', () => resolve(socket));
        socket.once('connect_error', reject);
    });
}

function nextEvent(socket, name) {
    return new Promise((resolve) => socket.once(name, (...args) => resolve(args)));
}

async function waitFor(predicate, ms = 3000) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
        if (await predicate()) {
            return;
        }
        await new Promise((resolve) => setTimeout(resolve, 10));
    }
    throw new Error('condition not met in time');
}

before(async () => {
    const started = await startSim(['--ping-interval', '200', '--ping-timeout', '200']);
    child = started.proc;
    base = started.info.url;
    assert.match(base, /^http:\/\/127\.0\.0\.1:\d+$/);
});

after(() => {
    child.stdin.end();
});

test('API envelope, unknown path and non-JSON body', async () => {
    await call('POST', '/__sim/reset');
    assert.deepEqual((await call('POST', '/echo', { a: [1, 2] })).json, { status: 200, r: { a: [1, 2] } });
    const unknown = await call('POST', '/nowhere', {});
    assert.equal(unknown.status, 404);
    assert.deepEqual(unknown.json, { status: 404, errors: [{ code: 404, message: 'Unknown path /nowhere' }] });
    assert.equal((await call('POST', '/echo', '{oops')).status, 400);
    assert.equal((await call('GET', '/echo')).status, 405);
    const log = (await call('GET', '/__sim/log')).json;
    assert.deepEqual(log.map((e) => [e.method, e.path, e.json]), [
        ['POST', '/echo', { a: [1, 2] }],
        ['POST', '/nowhere', {}],
        ['POST', '/echo', null],
        ['GET', '/echo', null],
    ]);
    assert.equal(log[2].body, '{oops');
});

test('scripted answers are consumed in order, then the handler answers again', async () => {
    await call('POST', '/__sim/reset');
    const queued = await call('POST', '/__sim/script', {
        echo: [{ status: 406 }, { body: '{not json', httpStatus: 502, headers: { 'X-Sim': 'yes' } }, { errors: [{ code: 7, message: 'm' }], status: 500 }],
    });
    assert.deepEqual(queued.json, { status: 200, r: { queued: { '/echo': 3 } } });
    assert.deepEqual((await call('POST', '/echo', {})).json, { status: 406 });
    const broken = await call('POST', '/echo', {});
    assert.deepEqual([broken.status, broken.text, broken.headers.get('x-sim')], [502, '{not json', 'yes']);
    assert.deepEqual((await call('POST', '/echo', {})).json, { status: 500, errors: [{ code: 7, message: 'm' }] });
    assert.deepEqual((await call('POST', '/echo', { b: 1 })).json, { status: 200, r: { b: 1 } });
    const bad = await call('POST', '/__sim/script', { echo: [{ drop: 'sometimes' }] });
    assert.equal(bad.status, 400);
    assert.equal((await call('POST', '/__sim/script', { '/__sim/log': [{}] })).status, 400);
    assert.deepEqual((await call('GET', '/__sim/script')).json.r, {});
});

test('a padded answer is its body and blanks, chunked, and logs what was sent', async () => {
    await call('POST', '/__sim/reset');
    await call('POST', '/__sim/script', { '/echo': [{ status: 200, r: true, padBytes: 300000 }] });
    const padded = await call('POST', '/echo', {});
    assert.equal(padded.text.length, 300000);
    assert.equal(padded.headers.get('content-length'), null);
    assert.deepEqual(padded.json, { status: 200, r: true });
    const log = (await call('GET', '/__sim/log')).json;
    assert.equal(log[0].answeredBytes, 300000);
    assert.equal((await call('POST', '/__sim/script', { '/echo': [{ padBytes: -1 }] })).status, 400);
});

test('a dripping answer arrives whole at its rate, with its length', async () => {
    await call('POST', '/__sim/reset');
    await call('POST', '/__sim/script', { '/echo': [{ status: 200, r: 'slow', dripBytesPerSecond: 100 }] });
    const started = Date.now();
    const dripped = await call('POST', '/echo', {});
    assert.deepEqual(dripped.json, { status: 200, r: 'slow' });
    assert.equal(dripped.headers.get('content-length'), String(dripped.text.length));
    assert.ok(Date.now() - started >= 200, 'about 28 bytes at 100 a second');
    assert.equal((await call('POST', '/__sim/script', { '/echo': [{ dripBytesPerSecond: 0 }] })).status, 400);
});

test('drops close or reset the connection without an answer', async () => {
    await call('POST', '/__sim/script', { '/echo': [{ drop: 'close' }, { drop: 'reset', delayMs: 20 }] });
    await assert.rejects(call('POST', '/echo', {}));
    await assert.rejects(call('POST', '/echo', {}));
    assert.equal((await call('POST', '/echo', {})).status, 200);
});

test('static trees, redirects and deterministic bytes', async () => {
    const file = await call('GET', '/cdn/sample.txt');
    assert.equal(file.status, 200);
    assert.equal(file.text, 'Sample file of the emulated CDN.\n');
    assert.equal((await call('HEAD', '/static/sample.json')).headers.get('content-length'), '17');
    assert.equal((await call('GET', '/cdn/%2e%2e/%2e%2e/server.js')).status, 404);
    assert.equal((await call('GET', '/cdn/missing.txt')).status, 404);
    const redirect = await call('GET', `/__sim/redirect?to=${encodeURIComponent('/cdn/sample.txt')}&status=301`);
    assert.equal(redirect.status, 301);
    assert.equal(redirect.headers.get('location'), '/cdn/sample.txt');
    assert.equal((await call('GET', '/__sim/redirect?to=ftp://x&status=302')).status, 400);
    const res = await fetch(`${base}/__sim/bytes?n=200000`);
    const bytes = Buffer.from(await res.arrayBuffer());
    assert.equal(bytes.length, 200000);
    assert.ok(bytes.every((b, i) => b === i % 251));
});

test('pushes reach the user room with binary attachments in order', async () => {
    await call('POST', '/__sim/reset');
    const alice = await connect('alice');
    const bob = await connect('bob');
    const clients = (await call('GET', '/__sim/clients')).json;
    assert.deepEqual(clients.map((c) => c.userId).sort(), ['alice', 'bob']);
    assert.equal(clients[0].transport, 'websocket');

    const gotBob = [];
    bob.on('message', (...args) => gotBob.push(args));
    const arrived = nextEvent(alice, 'b');
    const push = await call('POST', '/__sim/push', {
        userId: 'alice',
        event: 'b',
        args: [{ s: 'suite' }, 'two'],
        binary: [Buffer.from([1, 2]).toString('base64'), Buffer.from('xyz').toString('base64')],
    });
    assert.deepEqual(push.json, { status: 200, r: { delivered: 1 } });
    const args = await arrived;
    assert.deepEqual(args.slice(0, 2), [{ s: 'suite' }, 'two']);
    assert.deepEqual([...args[2]], [1, 2]);
    assert.equal(Buffer.from(args[3]).toString(), 'xyz');
    assert.deepEqual(gotBob, []);

    assert.deepEqual((await call('POST', '/__sim/push', { userId: 'nobody', args: [] })).json.r, { delivered: 0 });
    assert.equal((await call('POST', '/__sim/push', { args: [] })).status, 400);
    assert.equal((await call('POST', '/__sim/push', { userId: 'x', binary: ['%%%'] })).status, 400);

    alice.emit('command', { type: 'info' }, Buffer.from([9]));
    await waitFor(async () => (await call('GET', '/__sim/socketlog')).json.some((e) => e.event === 'command'));
    const log = (await call('GET', '/__sim/socketlog')).json;
    assert.deepEqual(log.filter((e) => e.type === 'connect').map((e) => [e.userId, e.query.userId]), [['alice', 'alice'], ['bob', 'bob']]);
    const command = log.find((e) => e.event === 'command');
    assert.deepEqual(command.args, [{ type: 'info' }, { $binary: 'CQ==' }]);
    assert.equal(command.userId, 'alice');

    const gone = nextEvent(alice, 'disconnect');
    assert.deepEqual((await call('POST', '/__sim/disconnect', { userId: 'alice' })).json.r, { disconnected: 1 });
    assert.equal((await gone)[0], 'io server disconnect');
    await waitFor(async () => (await call('GET', '/__sim/socketlog')).json.some((e) => e.type === 'disconnect'));
    bob.close();
});

test('stream sends count events and ends with stream_end', async () => {
    const socket = await connect('streamer');
    let received = 0;
    socket.on('u', () => ++received);
    const end = nextEvent(socket, 'stream_end');
    const res = await call('POST', '/__sim/stream', { userId: 'streamer', event: 'u', count: 2000, payload: { n: 1 } });
    assert.deepEqual(res.json.r, { delivered: 1, count: 2000 });
    assert.deepEqual(await end, [{ count: 2000 }]);
    assert.equal(received, 2000);
    socket.close();
});

test('ping settings come from the flags', async () => {
    const socket = await connect('pinger');
    let pings = 0;
    socket.io.engine.on('ping', () => ++pings);
    await waitFor(() => pings >= 2, 2000);
    socket.close();
});

test('a named client gets the example broadcast after the flag\'s delay', async () => {
    const { proc, info } = await startSim(['--example-broadcast-ms', '150']);
    const open = (query) => new Promise((resolve, reject) => {
        const socket = io(info.url, { path: '/socket.io/', transports: ['websocket'], query, reconnection: false });
        socket.once('connect', () => resolve(socket));
        socket.once('connect_error', reject);
    });
    const named = await open({ userId: 'toasted' });
    const anonymous = await open({});
    const got = { named: [], anonymous: [] };
    named.on('message', (message) => got.named.push(message));
    anonymous.on('message', (message) => got.anonymous.push(message));
    try {
        await waitFor(() => got.named.length > 0, 3000);
        // A marker to everyone: whatever came before it has arrived.
        const res = await fetch(`${info.url}/__sim/push`, { method: 'POST', body: JSON.stringify({ all: true, args: ['marker'] }) });
        assert.equal(res.status, 200);
        await waitFor(() => got.named.length > 1 && got.anonymous.length > 0, 3000);
        assert.deepEqual(got.named, [{
            s: 'suite',
            target: 'broadcast',
            type: 'notification',
            payload: { type: 'notification-example', avatarData: { name: 'Sim Player' }, number: 4711 },
        }, 'marker']);
        assert.deepEqual(got.anonymous, ['marker']);
    } finally {
        named.close();
        anonymous.close();
        proc.stdin.end();
    }
});
