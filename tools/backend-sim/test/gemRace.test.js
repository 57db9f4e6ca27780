'use strict';

// The gem race: the heartbeat's event with its server (and without it in the scenario
// "gem-race-no-socket"), and the scripted race that info starts by itself: coin states from
// the first running game, takes by the player and the second bot, a freeze of the first bot by
// the player while it stands, the result with the player's gems, and the collect that credits
// its chips.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const flatbuffers = require('flatbuffers');
const { io } = require('socket.io-client');
const { useSim, waitFor } = require('./harness');
const gemRace = require('../lib/gemRace');

const sim = useSim();
const { post } = sim;

// The fields the tests read (slot n sits at vtable offset 4 + 2n).
function table(bb, pos) {
    const field = (slot) => bb.__offset(pos, 4 + 2 * slot);
    const self = {
        int8: (slot) => (field(slot) ? bb.readInt8(pos + field(slot)) : 0),
        text: (slot) => (field(slot) ? bb.__string(pos + field(slot)) : null),
        table: (slot) => (field(slot) ? table(bb, bb.__indirect(pos + field(slot))) : null),
        tables: (slot) => {
            if (!field(slot)) return [];
            const start = bb.__vector(pos + field(slot));
            return Array.from({ length: bb.__vector_len(pos + field(slot)) }, (_, i) => table(bb, bb.__indirect(start + 4 * i)));
        },
    };
    return self;
}

const USER_STATUS = ['UNKNOWN', 'MATCHING', 'RUNNING', 'PENDING', 'PAID', 'OPTIN'];
const GAME_STATUS = ['NONE', 'PREPARING', 'RUNNING', 'FINISHED', 'CANCELED'];

function read(bytes) {
    const bb = new flatbuffers.ByteBuffer(new Uint8Array(bytes));
    const root = table(bb, bb.readInt32(0));
    const payload = root.table(2);
    if (root.int8(1) === 1) {
        return {
            kind: `game ${GAME_STATUS[payload.int8(2)]}`,
            users: payload.tables(3).flatMap((t) => t.tables(1)).map((u) => ({
                id: u.text(0), progress: Number(u.text(3)), coins: u.text(5), index: u.text(7), endTime: u.text(9), frozenBy: u.text(10),
            })),
            coins: payload.tables(7).map((c) => ({ userIndex: c.text(0) ?? '', endTime: c.text(1) })),
        };
    }
    const reward = payload.table(1);
    return {
        kind: `status ${USER_STATUS[payload.int8(0)]}`,
        reward: reward ? { reward: reward.text(0), place: reward.text(1), coins: reward.text(3) } : null,
    };
}

test('the heartbeat runs the gem race on its server, and without it in gem-race-no-socket', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-gemrace-beat');
    const find = (beat) => beat.events.find((e) => e.event_type === 'competitions2' && e.sub_type === 'ZOK-ZAK');
    const event = find(await call('heartbeat'));
    assert.ok(event);
    assert.match(event.outputData.socket, /^ws:\/\/127\.0\.0\.1:\d+\/competitions\/gem-race\/$/);
    assert.equal(event.outputData.socket_dev, event.outputData.socket);

    await post('__sim/scenario', { name: 'gem-race-no-socket' });
    const bare = find(await call('heartbeat'));
    assert.ok(bare);
    assert.deepEqual(bare.outputData, {});
    await post('__sim/reset', {});
});

test('info starts a race with takes and a freeze; collect credits the result once', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-gemrace-race');
    const runTicks = 20;
    await post('__sim/competition/config', { server: 'gem-race', matchMs: 20, prepareMs: 20, tickMs: 50, runTicks });
    const socket = io(sim.base(), { path: '/competitions/gem-race/', transports: ['websocket'], query: { userId: user.id }, reconnection: false });
    const messages = [];
    socket.on('competition', (bytes) => messages.push(read(bytes)));
    await new Promise((resolve) => socket.once('connect', resolve));
    socket.emit('command', { type: 'info' });
    await waitFor(() => messages.length >= 5 + runTicks);
    assert.deepEqual(messages.slice(0, 4).map((m) => m.kind), ['status UNKNOWN', 'status MATCHING', 'game PREPARING', 'status RUNNING']);
    assert.deepEqual(messages[2].coins, [], 'no coin states before the start');
    const games = messages.slice(4, 4 + runTicks - 1);
    assert.ok(games.every((g) => g.kind === 'game RUNNING' && g.coins.length === gemRace.GEMS));

    // Tick 3 the player takes the gem at its progress, tick 6 the second bot.
    const takenBy = (g) => g.coins.map((c, i) => [i, c.userIndex]).filter(([, who]) => who !== '');
    assert.deepEqual(takenBy(games[1]), []);
    const player3 = games[2].users[0];
    assert.deepEqual(takenBy(games[2]), [[gemRace.gemAt(player3.progress), '0']]);
    assert.equal(player3.coins, '1');
    assert.equal(takenBy(games[5]).filter(([, who]) => who === '2').length, 1);
    assert.equal(games[5].users[2].coins, '1');

    // From the middle the first bot stands, frozen by the player.
    const frozen = games.filter((g) => g.users[1].frozenBy === '0');
    assert.equal(frozen.length, 5);
    assert.equal(new Set(frozen.map((g) => g.users[1].progress)).size, 1);
    assert.ok(Number(frozen[0].users[1].endTime) > 0);

    const [finished, pending] = messages.slice(3 + runTicks, 5 + runTicks);
    assert.equal(finished.kind, 'game FINISHED');
    assert.deepEqual(pending, { kind: 'status PENDING', reward: { reward: String(gemRace.REWARD), place: '1', coins: finished.users[0].coins } });

    socket.emit('command', { type: 'collect' });
    await waitFor(() => messages.length === 6 + runTicks);
    assert.equal(messages[messages.length - 1].kind, 'status UNKNOWN');
    assert.equal((await call('heartbeat')).user.wallet.chips, user.wallet.chips + gemRace.REWARD);
    socket.emit('command', { type: 'collect' });
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.equal((await call('heartbeat')).user.wallet.chips, user.wallet.chips + gemRace.REWARD);
    socket.close();
    await post('__sim/reset', {});
});
