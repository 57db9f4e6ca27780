'use strict';

// Starts the emulator on a free loopback port for one test file (with extra server flags when
// given) and gives small clients of it: HTTP calls, signed-up players and sockets.

const { before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const path = require('node:path');
const readline = require('node:readline');
const zlib = require('node:zlib');
const { io } = require('socket.io-client');
const { crc32 } = require('../lib/zip');
const { QUICK_PLAY_PASSWORD } = require('../lib/players');

function useSim(args = []) {
    const state = { child: null, base: null };

    before(async () => {
        state.child = spawn(process.execPath, [path.join(__dirname, '..', 'server.js'), '--port', '0', ...args], {
            stdio: ['pipe', 'pipe', 'inherit'],
        });
        const line = await new Promise((resolve, reject) => {
            readline.createInterface({ input: state.child.stdout }).once('line', resolve);
            state.child.once('exit', (code) => reject(new Error(`server exited with ${code}`)));
        });
        state.base = JSON.parse(line).url;
    });

    after(() => {
        state.child.stdin.end();
    });

    async function post(p, body) {
        const res = await fetch(`${state.base}/${p}`, { method: 'POST', body: JSON.stringify(body) });
        return res.json();
    }

    // The HTTP status with the parsed body, for answers whose status matters.
    async function exchange(p, body) {
        const res = await fetch(`${state.base}/${p}`, { method: 'POST', body: JSON.stringify(body) });
        return { httpStatus: res.status, body: await res.json() };
    }

    async function get(p) {
        const res = await fetch(`${state.base}/${p}`);
        return { httpStatus: res.status, headers: res.headers, bytes: Buffer.from(await res.arrayBuffer()) };
    }

    // A signed-up device player: `call` posts with its device and session ids.
    async function player(deviceId) {
        const signUp = await post('quickSignup', { deviceId, password: QUICK_PLAY_PASSWORD, age: true });
        assert.equal(signUp.status, 200);
        const sessionId = signUp.session.id;
        const call = (p, fields = {}) => post(p, { deviceId, sessionId, ...fields });
        const user = (await call('heartbeat')).user;
        return { call, user, sessionId };
    }

    // A socket of the user with every "message" it receives.
    async function connect(userId) {
        const socket = io(state.base, { path: '/socket.io/', transports: ['websocket'], query: { userId }, reconnection: false });
        await new Promise((resolve, reject) => {
            socket.once('connect', resolve);
            socket.once('connect_error', reject);
        });
        const messages = [];
        socket.on('message', (message) => messages.push(message));
        return { socket, messages };
    }

    return { base: () => state.base, post, exchange, get, player, connect };
}

// Waits until the predicate holds, failing the test after `ms`.
async function waitFor(predicate, ms = 3000) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
        if (predicate()) {
            return;
        }
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    assert.fail('condition not met in time');
}

// The entries of a zip, read from its central directory: name -> contents.
function unzip(bytes) {
    const end = bytes.length - 22;
    assert.equal(bytes.readUInt32LE(end), 0x06054b50, 'end of central directory');
    const count = bytes.readUInt16LE(end + 10);
    let at = bytes.readUInt32LE(end + 16);
    const files = new Map();
    for (let i = 0; i < count; ++i) {
        assert.equal(bytes.readUInt32LE(at), 0x02014b50, 'central directory entry');
        const method = bytes.readUInt16LE(at + 10);
        const crc = bytes.readUInt32LE(at + 16);
        const packed = bytes.readUInt32LE(at + 20);
        const size = bytes.readUInt32LE(at + 24);
        const nameLength = bytes.readUInt16LE(at + 28);
        const skip = bytes.readUInt16LE(at + 30) + bytes.readUInt16LE(at + 32);
        const local = bytes.readUInt32LE(at + 42);
        const name = bytes.subarray(at + 46, at + 46 + nameLength).toString('utf8');
        const start = local + 30 + bytes.readUInt16LE(local + 26) + bytes.readUInt16LE(local + 28);
        const raw = bytes.subarray(start, start + packed);
        const data = method === 8 ? zlib.inflateRawSync(raw) : raw;
        assert.deepEqual([data.length, crc32(data)], [size, crc], name);
        files.set(name, data);
        at += 46 + nameLength + skip;
    }
    return files;
}

module.exports = { useSim, waitFor, unzip };
