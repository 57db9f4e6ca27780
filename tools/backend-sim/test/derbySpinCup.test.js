'use strict';

// The derby and the spin cup: both heartbeat entries on their servers, the derby's wager taken
// by a bet and paid back by the result (a free race pays only trophies, a wallet without the
// wager gets UNKNOWN again), and the spin cup that info starts by itself, ranking eight players
// by score, whose collect credits the place's trophies.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const flatbuffers = require('flatbuffers');
const { io } = require('socket.io-client');
const { useSim, waitFor } = require('./harness');
const derby = require('../lib/derby');
const spinCup = require('../lib/spinCup');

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
            users: payload.tables(3).flatMap((t) => t.tables(1)).map((u) => `${u.text(0)}:${u.text(1)}:${u.text(3)}`),
            steps: payload.tables(6).map((s) => `${s.text(0)}:${s.table(1)?.text(0)}:${s.table(1)?.text(3)}`),
        };
    }
    const reward = payload.table(1);
    return {
        kind: `status ${USER_STATUS[payload.int8(0)]}`,
        amount: payload.text(3),
        reward: reward ? `${reward.text(0)}@${reward.text(1)}` : null,
    };
}

async function client(server, userId) {
    const socket = io(sim.base(), { path: `/competitions/${server}/`, transports: ['websocket'], query: { userId }, reconnection: false });
    const messages = [];
    socket.on('competition', (bytes) => messages.push(read(bytes)));
    await new Promise((resolve) => socket.once('connect', resolve));
    return { socket, messages };
}

test('the heartbeat runs the derby and the themed spin cup on their servers; both are visible', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-derby-beat');
    const beat = await call('heartbeat');
    const find = (subType) => beat.events.find((e) => e.event_type === 'competitions2' && e.sub_type === subType);
    for (const [subType, server] of [['DERBY', 'derby'], ['SPIN-CUP', 'spin-cup']]) {
        const event = find(subType);
        assert.ok(event, subType);
        assert.match(event.outputData.socket, new RegExp(`^ws://127\\.0\\.0\\.1:\\d+/competitions/${server}/$`));
        assert.equal(event.outputData.socket_dev, event.outputData.socket);
    }
    assert.equal(find('SPIN-CUP').outputData.theme, 'spincup');
    assert.equal((await call('competitions2/initial')).Visible, true);
});

const runTicks = 3;

for (const [name, data, chips, paid] of [
    ['a wager race takes the wager and pays the place', '', derby.PRIZES[derby.PLAYER_PLACE - 1] - derby.WAGER, derby.PRIZES[derby.PLAYER_PLACE - 1]],
    ['a free race takes nothing and pays no chips', 'free', 0, 0],
]) {
    test(`derby: ${name}, with the trophies of the steps reached`, async () => {
        await post('__sim/reset', {});
        const { call, user } = await sim.player(`d-derby-${data || 'wager'}`);
        const trophiesBefore = (await call('premiumshop/userinit')).payload.wallet.amount;
        await post('__sim/competition/config', { server: 'derby', matchMs: 20, prepareMs: 20, tickMs: 50, runTicks });
        const { socket, messages } = await client('derby', user.id);
        socket.emit('command', { type: 'info' });
        await waitFor(() => messages.length === 1);
        assert.deepEqual(messages[0], { kind: 'status UNKNOWN', amount: String(derby.WAGER), reward: null });
        socket.emit('command', { type: 'bet', data });
        await waitFor(() => messages.length === 6 + runTicks);
        assert.deepEqual(messages.slice(1).map((m) => m.kind), ['status PAID', 'status MATCHING', 'game PREPARING', 'status RUNNING',
            'game RUNNING', 'game RUNNING', 'game FINISHED', 'status PENDING']);
        if (data === '') {
            assert.equal((await call('heartbeat')).user.wallet.chips, user.wallet.chips - derby.WAGER);
        }
        const finished = messages[7];
        assert.equal(finished.users.length, 4);
        assert.equal(finished.users[0], `${user.id}:${derby.PLAYER_PLACE}:90`);
        assert.ok(finished.users.some((u) => u.endsWith(':1:100')));
        assert.deepEqual(finished.steps, ['25:SecondaryCurrency:300', '50:SecondaryCurrency:400', '75:SecondaryCurrency:500']);
        assert.equal(messages[8].reward, `${paid}@${derby.PLAYER_PLACE}`);

        socket.emit('command', { type: 'collect' });
        await waitFor(() => messages.length === 7 + runTicks);
        assert.equal(messages[messages.length - 1].kind, 'status UNKNOWN');
        assert.equal((await call('heartbeat')).user.wallet.chips, user.wallet.chips + chips);
        assert.equal((await call('premiumshop/userinit')).payload.wallet.amount, trophiesBefore + 1200);
        socket.close();
        await post('__sim/reset', {});
    });
}

test('derby: a wager the wallet does not hold answers UNKNOWN and starts nothing', async () => {
    await post('__sim/reset', {});
    const { socket, messages } = await client('derby', 'u-no-player');
    socket.emit('command', { type: 'bet', data: '' });
    await waitFor(() => messages.length === 1);
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.deepEqual(messages.map((m) => m.kind), ['status UNKNOWN']);
    socket.close();
});

test('spin cup: info starts a cup of eight ranked by score; collect credits the place trophies once', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-spincup');
    const trophiesBefore = (await call('premiumshop/userinit')).payload.wallet.amount;
    await post('__sim/competition/config', { server: 'spin-cup', matchMs: 20, prepareMs: 20, tickMs: 50, runTicks });
    const { socket, messages } = await client('spin-cup', user.id);
    socket.emit('command', { type: 'info' });
    await waitFor(() => messages.length === 5 + runTicks);
    assert.deepEqual(messages.map((m) => m.kind), ['status UNKNOWN', 'status MATCHING', 'game PREPARING', 'status RUNNING',
        'game RUNNING', 'game RUNNING', 'game FINISHED', 'status PENDING']);
    const finished = messages[6];
    assert.equal(finished.users.length, spinCup.PLAYERS);
    // Listed by place, the scores falling.
    const places = finished.users.map((u) => Number(u.split(':')[1]));
    assert.deepEqual(places, [1, 2, 3, 4, 5, 6, 7, 8]);
    const scores = finished.users.map((u) => Number(u.split(':')[2]));
    assert.deepEqual([...scores].sort((a, b) => b - a), scores);
    assert.equal(finished.users[spinCup.PLAYER_PLACE - 1].split(':')[0], user.id);
    const trophies = spinCup.TROPHIES[spinCup.PLAYER_PLACE - 1];
    assert.equal(messages[7].reward, `${trophies}@${spinCup.PLAYER_PLACE}`);

    socket.emit('command', { type: 'collect' });
    socket.emit('command', { type: 'collect' });
    await waitFor(() => messages.length === 6 + runTicks);
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.equal(messages[messages.length - 1].kind, 'status UNKNOWN');
    assert.equal((await call('premiumshop/userinit')).payload.wallet.amount, trophiesBefore + trophies);
    socket.close();
    await post('__sim/reset', {});
});
