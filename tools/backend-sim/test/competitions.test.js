'use strict';

// The competition servers: the encoder's messages read back field by field, info and the
// scripted race in order per server, commands in the socket log, pushed messages (described
// and raw), the timing control, "competitions2/initial" and the "competition-garbage" scenario.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const flatbuffers = require('flatbuffers');
const { io } = require('socket.io-client');
const { useSim, waitFor } = require('./harness');
const { encode } = require('../lib/competitionMessages');

const sim = useSim();
const { post } = sim;

// --- A reader of the fields the tests look at (slot n sits at vtable offset 4 + 2n).
function table(bb, pos) {
    const field = (slot) => bb.__offset(pos, 4 + 2 * slot);
    return {
        int8: (slot) => (field(slot) ? bb.readInt8(pos + field(slot)) : 0),
        text: (slot) => (field(slot) ? bb.__string(pos + field(slot)) : null),
        table: (slot) => (field(slot) ? table(bb, bb.__indirect(pos + field(slot))) : null),
        list: (slot) => {
            if (!field(slot)) return [];
            const start = bb.__vector(pos + field(slot));
            return Array.from({ length: bb.__vector_len(pos + field(slot)) }, (_, i) => start + 4 * i);
        },
        tables: (slot) => table(bb, pos).list(slot).map((at) => table(bb, bb.__indirect(at))),
        texts: (slot) => table(bb, pos).list(slot).map((at) => bb.__string(at)),
    };
}

const USER_STATUS = ['UNKNOWN', 'MATCHING', 'RUNNING', 'PENDING', 'PAID', 'OPTIN'];
const GAME_STATUS = ['NONE', 'PREPARING', 'RUNNING', 'FINISHED', 'CANCELED'];

// A compact reading: "status PENDING", "game RUNNING a:40,b:36", "claim", "none".
function read(bytes, { duel = false } = {}) {
    const bb = new flatbuffers.ByteBuffer(new Uint8Array(bytes));
    const root = table(bb, bb.readInt32(0));
    const payload = root.table(2);
    switch (root.int8(1)) {
        case 0: return { kind: 'none' };
        case 1: return {
            kind: 'game',
            status: GAME_STATUS[payload.int8(2)],
            start: payload.text(1),
            end: payload.text(5),
            users: payload.tables(3).flatMap((t) => t.tables(1)).map((u) => `${u.text(0)}:${u.text(3)}`),
            steps: payload.tables(6).map((s) => s.text(0)),
            coins: payload.tables(7).map((c) => `${c.text(0)}/${c.text(1)}`),
        };
        case 2: return {
            kind: 'status',
            status: USER_STATUS[payload.int8(0)],
            reward: payload.table(1)?.text(0) ?? null,
            ...(duel ? { amounts: payload.texts(3) } : { amount: payload.text(3), steps: payload.tables(2).map((s) => s.text(0)) }),
        };
        case 3: return { kind: 'claim', amount: payload.text(0) };
        default: return { kind: 'unknown' };
    }
}

function describe(m) {
    if (m.kind === 'status') return `status ${m.status}`;
    if (m.kind === 'game') return `game ${m.status}`;
    return m.kind;
}

async function competitionClient(server, userId) {
    const socket = io(sim.base(), { path: `/competitions/${server}/`, transports: ['websocket'], query: { userId }, reconnection: false });
    await new Promise((resolve, reject) => {
        socket.once('connect', resolve);
        socket.once('connect_error', reject);
    });
    const events = [];
    socket.on('competition', (...args) => events.push(args));
    const messages = () => events.filter((a) => a.length === 1 && Buffer.isBuffer(a[0])).map((a) => a[0]);
    return { socket, events, messages };
}

test('the encoder writes every message kind as the schema reads it', () => {
    assert.deepEqual(read(encode({ none: true })), { kind: 'none' });
    assert.deepEqual(read(encode({ claim: { amount: 5 } })), { kind: 'claim', amount: '5' });
    assert.deepEqual(read(encode({ status: 'PENDING', reward: { reward: 700 }, additionalRewards: [{ progress: 75 }], amount: '1000' })),
        { kind: 'status', status: 'PENDING', reward: '700', amount: '1000', steps: ['75'] });
    assert.deepEqual(read(encode({ status: 'UNKNOWN', amounts: [500, '250'] }, { duel: true }), { duel: true }),
        { kind: 'status', status: 'UNKNOWN', reward: null, amounts: ['500', '250'] });
    assert.deepEqual(read(encode({ game: { status: 'RUNNING', start: 1, end: '2', teams: [{ users: [{ userId: 'a', progress: 9 }] }],
        additionalRewards: [{ progress: '50' }], coinStates: [{ userIndex: 0, endTime: 1 }] } })),
    { kind: 'game', status: 'RUNNING', start: '1', end: '2', users: ['a:9'], steps: ['50'], coins: ['0/1'] });
    assert.throws(() => encode({ status: 'LOST' }), /unknown status/);
    assert.throws(() => encode({ other: 1 }), /needs/);
});

test('info answers UNKNOWN with the wager, the duel with its three bet choices', async () => {
    await post('__sim/reset', {});
    const race = await competitionClient('slot-race', 'u-info');
    const duel = await competitionClient('duel', 'u-info');
    race.socket.emit('command', { type: 'info' });
    duel.socket.emit('command', { type: 'info' });
    await waitFor(() => race.messages().length === 1 && duel.messages().length === 1);
    assert.deepEqual(read(race.messages()[0]), { kind: 'status', status: 'UNKNOWN', reward: null, amount: '25000', steps: [] });
    assert.deepEqual(read(duel.messages()[0], { duel: true }).amounts, ['500', '250', '100']);
    const log = await (await fetch(`${sim.base()}/__sim/socketlog`)).json();
    const commands = log.filter((e) => e.type === 'event' && e.event === 'command').map((e) => [e.server, e.userId, e.args]);
    assert.deepEqual(commands.sort(), [['duel', 'u-info', [{ type: 'info' }]], ['slot-race', 'u-info', [{ type: 'info' }]]]);
    const closed = await post('__sim/disconnect', { userId: 'u-info' });
    assert.equal(closed.r.disconnected, 2);
    await waitFor(() => race.socket.disconnected && duel.socket.disconnected);
    race.socket.close();
    duel.socket.close();
});

test('an opt-in runs the scripted race in order and collect starts the next round', async () => {
    await post('__sim/reset', {});
    const config = await post('__sim/competition/config', { server: 'slot-race', matchMs: 50, prepareMs: 100, tickMs: 50, runTicks: 3 });
    assert.deepEqual(config.r, { server: 'slot-race', matchMs: 50, prepareMs: 100, tickMs: 50, runTicks: 3 });
    const client = await competitionClient('slot-race', 'u-race');
    const before = Date.now();
    client.socket.emit('command', { type: 'bet', data: '' });
    await waitFor(() => client.messages().length === 8);
    const messages = client.messages().map((m) => read(m));
    assert.deepEqual(messages.map(describe), ['status PAID', 'status MATCHING', 'game PREPARING', 'status RUNNING',
        'game RUNNING', 'game RUNNING', 'game FINISHED', 'status PENDING']);
    const preparing = messages[2];
    assert.ok(Number(preparing.start) >= before + 150 && Number(preparing.start) <= Date.now() + 150);
    assert.equal(Number(preparing.end), Number(preparing.start) + 150);
    assert.equal(preparing.users.length, 4);
    const progress = (m) => Number(m.users[0].split(':')[1]);
    assert.ok(progress(messages[4]) < progress(messages[5]) && progress(messages[5]) < progress(messages[6]));
    assert.equal(progress(messages[6]), 100);
    assert.equal(messages[7].reward, '5000');

    // The bots are players the avatar data knows.
    const { call } = await sim.player('d-competition');
    const bots = preparing.users.slice(1).map((u) => u.split(':')[0]).join(' ');
    const avatars = await call('competitions2/getAvatarData', { userIds: bots });
    assert.equal(Object.keys(avatars.getAvatarData.data).length, 3);

    client.socket.emit('command', { type: 'collect' });
    await waitFor(() => client.messages().length === 9);
    assert.equal(describe(read(client.messages()[8])), 'status UNKNOWN');
    client.socket.close();
});

test('the duel ends as configured: a win credits its chips at the collect, a loss offers the bets again', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-duel-ends');
    const fast = { server: 'duel', matchMs: 20, prepareMs: 20, tickMs: 50, runTicks: 2 };
    for (const outcome of ['win', 'lose']) {
        assert.equal((await post('__sim/competition/config', { ...fast, outcome })).r.outcome, outcome);
        const client = await competitionClient('duel', user.id);
        const chips = (await call('heartbeat')).user.wallet.chips;
        client.socket.emit('command', { type: 'bet', data: 500 });
        await waitFor(() => client.messages().length === 7);
        const messages = client.messages().map((m) => read(m, { duel: true }));
        assert.deepEqual(messages.map(describe), ['status PAID', 'status MATCHING', 'game PREPARING', 'status RUNNING',
            'game RUNNING', 'game FINISHED', outcome === 'win' ? 'status PENDING' : 'status UNKNOWN']);
        const [mine, bot] = messages[5].users.map((u) => Number(u.split(':')[1]));
        assert.ok(outcome === 'win' ? mine > bot : bot > mine, `${outcome}: ${messages[5].users}`);
        if (outcome === 'win') {
            assert.equal(messages[6].reward, '5000');
            client.socket.emit('command', { type: 'collect' });
            await waitFor(() => client.messages().length === 8);
            assert.equal((await call('heartbeat')).user.wallet.chips, chips + 5000);
        } else {
            assert.deepEqual(messages[6].amounts, ['500', '250', '100']);
        }
        client.socket.close();
    }
    assert.equal((await sim.exchange('__sim/competition/config', { server: 'duel', outcome: 'draw' })).httpStatus, 400);
    assert.equal((await sim.exchange('__sim/competition/config', { server: 'derby', outcome: 'win' })).httpStatus, 400);
    await post('__sim/reset', {});
});

test('cancel ends a race and optin answers OPTIN', async () => {
    await post('__sim/reset', {});
    await post('__sim/competition/config', { server: 'slot-race', matchMs: 100 });
    const client = await competitionClient('slot-race', 'u-cancel');
    client.socket.emit('command', { type: 'optin' });
    await waitFor(() => client.messages().length === 2);
    client.socket.emit('command', { type: 'cancel' });
    await waitFor(() => client.messages().length === 3);
    await new Promise((resolve) => setTimeout(resolve, 200));
    assert.deepEqual(client.messages().map((m) => describe(read(m))), ['status OPTIN', 'status MATCHING', 'status UNKNOWN']);
    client.socket.close();
});

test('a pushed message reaches the user on that server only, described or raw', async () => {
    await post('__sim/reset', {});
    const gem = await competitionClient('gem-race', 'u-push');
    const cup = await competitionClient('spin-cup', 'u-push');
    const described = await post('__sim/competition', { server: 'gem-race', userId: 'u-push', message: { game: { status: 'CANCELED' } } });
    assert.equal(described.r.delivered, 1);
    const raw = encode({ claim: {} }).toString('base64');
    await post('__sim/competition', { server: 'gem-race', userId: 'u-push', message: raw });
    await post('__sim/competition', { server: 'gem-race', userId: 'u-push', message: 'AAEC' });
    await waitFor(() => gem.messages().length === 3);
    assert.deepEqual(gem.messages().slice(0, 2).map((m) => describe(read(m))), ['game CANCELED', 'claim']);
    assert.deepEqual([...gem.messages()[2]], [0, 1, 2]);
    assert.equal(cup.events.length, 0);
    for (const bad of [{ server: 'poker', userId: 'u', message: { none: true } }, { server: 'duel', message: { none: true } },
        { server: 'duel', userId: 'u', message: 'not base64!' }, { server: 'duel', userId: 'u', message: { status: 'WON' } }]) {
        assert.equal((await sim.exchange('__sim/competition', bad)).httpStatus, 400, JSON.stringify(bad));
    }
    assert.equal((await sim.exchange('__sim/competition/config', { server: 'duel', tickMs: 1 })).httpStatus, 400);
    gem.socket.close();
    cup.socket.close();
});

test('competitions2/initial is visible with the three levels of the flag ladder', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-initial');
    const answer = await call('competitions2/initial');
    assert.equal(answer.Visible, true);
    assert.deepEqual(answer.Config.Rewards.map((r) => [r.Level, r.Flags, r.State]),
        [[1, 5, 'reward-locked'], [2, 10, 'reward-locked'], [3, 20, 'reward-locked']]);
    const refused = await post('competitions2/initial', { deviceId: 'd', sessionId: 's-unknown' });
    assert.equal(refused.status, 403);
});

test('competition-garbage follows every message with a truncated copy and an empty binary event', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'competition-garbage' });
    const client = await competitionClient('duel', 'u-garbage');
    // The npm client refuses a binary event without attachment and closes: read the frames.
    const frames = [];
    client.socket.io.engine.on('data', (data) => frames.push(data));
    client.socket.emit('command', { type: 'info' });
    await waitFor(() => frames.length === 5);
    const announce = '51-["competition",{"_placeholder":true,"num":0}]';
    assert.deepEqual([frames[0], frames[2], frames[4]], [announce, announce, '50-["competition"]']);
    const whole = Buffer.from(frames[1]);
    assert.equal(read(whole, { duel: true }).status, 'UNKNOWN');
    assert.deepEqual(Buffer.from(frames[3]), whole.subarray(0, Math.floor(whole.length / 2)));
    await post('__sim/scenario', { name: 'default' });
    client.socket.close();
});
