'use strict';

// The slot race: the heartbeat's event with its server and teaser pictures, the flags in the
// inventory and the ladder they climb, finished races that add flags and claim a level, a
// booking that changes the wallet and the next answer, and the scenario that fails the ladder.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { io } = require('socket.io-client');
const { useSim, waitFor } = require('./harness');
const { encode } = require('../lib/competitionMessages');

const sim = useSim();
const { post, get } = sim;

const states = (answer) => answer.Config.Rewards.map((r) => `${r.Level}:${r.State}`);

test('the heartbeat runs the slot race on its server with a theme whose pictures the CDN has', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-slotrace-beat');
    const beat = await call('heartbeat');
    const event = beat.events.find((e) => e.event_type === 'competitions2' && e.sub_type === 'SLOT-RACE');
    assert.ok(event);
    assert.match(event.outputData.socket, /^ws:\/\/127\.0\.0\.1:\d+\/competitions\/slot-race\/$/);
    assert.equal(event.outputData.socket_dev, event.outputData.socket);
    assert.equal(user.inventory.available['slot-race'], 3);
    const theme = event.outputData.theme;
    for (const file of ['bigteaser/bigteaser_en.png', 'lobbyteaser/lobbyteaser_en.png']) {
        const picture = await get(`cdn/app_production/events/slot-race-helmets/${theme}/${file}`);
        assert.equal(picture.httpStatus, 200, file);
    }
});

// A client of the player on the slot-race server whose race() runs one race from opt-in to
// collect and answers the message after collect.
async function racer(userId) {
    await post('__sim/competition/config', { server: 'slot-race', matchMs: 20, prepareMs: 20, tickMs: 50, runTicks: 2 });
    const socket = io(sim.base(), { path: '/competitions/slot-race/', transports: ['websocket'], query: { userId }, reconnection: false });
    const messages = [];
    socket.on('competition', (bytes) => messages.push(bytes));
    await new Promise((resolve) => socket.once('connect', resolve));
    const race = async () => {
        const start = messages.length;
        socket.emit('command', { type: 'optin' });
        await waitFor(() => messages.length === start + 7);
        socket.emit('command', { type: 'collect' });
        await waitFor(() => messages.length === start + 8);
        return messages[messages.length - 1];
    };
    return { socket, race };
}

test('finished races add flags; collect claims a reached level, booking credits it once', async () => {
    await post('__sim/reset', {});
    const { call, user, sessionId } = await sim.player('d-slotrace-race');
    assert.deepEqual(states(await call('competitions2/initial')), ['1:reward-locked', '2:reward-locked', '3:reward-locked']);
    const { socket, race } = await racer(user.id);
    // 3 + 2 flags reach level 1: a claim instead of the next round.
    assert.deepEqual(await race(), encode({ claim: { amount: '1' } }));
    assert.equal((await call('heartbeat')).user.inventory.available['slot-race'], 5);
    assert.deepEqual(states(await call('competitions2/initial')), ['1:reward-collectable', '2:reward-locked', '3:reward-locked']);

    const booked = await call('competitions2/bookSingleSlotRaceReward', { level: 1 });
    assert.deepEqual(states(booked), ['1:reward-collected', '2:reward-locked', '3:reward-locked']);
    assert.deepEqual(states(await call('competitions2/initial')), states(booked));
    assert.equal((await call('heartbeat')).user.wallet.chips, user.wallet.chips + 50000);
    for (const level of [1, 2, 'x']) {
        const refused = await sim.exchange('competitions2/bookSingleSlotRaceReward', { deviceId: 'd-slotrace-race', sessionId, level });
        assert.equal(refused.body.status, level === 'x' ? 400 : 409, String(level));
    }

    // 7 flags reach nothing new: the next round at once.
    assert.deepEqual(await race(), encode({ status: 'UNKNOWN', amount: '25000' }));
    socket.close();
});

test('competition-initial-fails answers HTTP 500 for every ladder', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'competition-initial-fails' });
    const { sessionId } = await sim.player('d-slotrace-fails');
    assert.equal((await sim.exchange('competitions2/initial', { deviceId: 'd-slotrace-fails', sessionId })).httpStatus, 500);
    await post('__sim/reset', {});
});
