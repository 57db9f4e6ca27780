'use strict';

// The fast clock (--clock-speed N --clock-origin-ms MS): the emulator's time runs N times
// faster from the origin, and its holds wait 1/N as long.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');
const { parseArgs } = require('../lib/args');

const SPEED = 10;
const ORIGIN_MS = Date.now() - 60000;
const PING_MS = 5000;
const sim = useSim([
    '--clock-speed', String(SPEED), '--clock-origin-ms', String(ORIGIN_MS), '--ping-interval', String(PING_MS),
]);

test('"init" tells the sped-up time: a minute since the origin is ten', async () => {
    const init = await sim.post('init', { locale: 'en_GB', type: 'android', version: '1.0.0', store: 'en' });
    assert.equal(init.status, 200);
    const expected = (ORIGIN_MS + (Date.now() - ORIGIN_MS) * SPEED) / 1000;
    // Real time would be nine minutes behind; the margin covers a slow start.
    assert.ok(Math.abs(init.time - expected) < 30, `time ${init.time}, expected about ${expected}`);
});

test('a held answer waits its hold divided by the speed', async () => {
    await sim.post('__sim/script', { '/echo': [{ status: 200, r: 'held', delayMs: 40000 }] });
    const started = Date.now();
    assert.deepEqual(await sim.post('echo', {}), { status: 200, r: 'held' });
    const waited = Date.now() - started;
    // 4 s at this speed, 40 s in real time.
    assert.ok(waited >= 3500 && waited < 30000, `waited ${waited} ms`);
});

test('the socket pings at the sped-up interval', async () => {
    const { socket } = await sim.connect('clock-pings');
    let pings = 0;
    socket.io.engine.on('ping', () => ++pings);
    // Half a second apart at this speed: in real time not one would have come.
    await waitFor(() => pings >= 3, 4000);
    socket.close();
});

test('the speed and the origin are checked', () => {
    assert.equal(parseArgs([]).clockSpeed, 1);
    assert.equal(parseArgs(['--clock-speed', '2.5']).clockSpeed, 2.5);
    assert.equal(parseArgs(['--clock-origin-ms', '1700000000000']).clockOriginMs, 1700000000000);
    for (const bad of ['0', '0.5', '65', '-2', 'fast', '']) {
        assert.throws(() => parseArgs(['--clock-speed', bad]), /--clock-speed needs a number from 1 to 64/, bad);
    }
    for (const bad of ['-1', '1.5', 'now', '99999999999999999999']) {
        assert.throws(() => parseArgs(['--clock-origin-ms', bad]), /--clock-origin-ms needs whole Unix milliseconds/, bad);
    }
});
