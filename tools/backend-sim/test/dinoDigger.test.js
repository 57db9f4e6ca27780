'use strict';

// The digging game: its heartbeat entry behind the scenario, "competitions3/initData" naming
// the socket, the MessagePack maps of the socket's info answer, digs and x-rays with their
// refusals, the shop checked against the emulator's offers and the wallet, the end control,
// the collect with the next game, and the two failure scenarios.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { io } = require('socket.io-client');
const { decode } = require('@msgpack/msgpack');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { exchange, post } = sim;

async function scenario(name) {
    await post('__sim/reset', {});
    assert.equal((await exchange('__sim/scenario', { name })).httpStatus, 200);
}

// A digging socket of the user with every binary event's attachments (decoded, or the raw
// bytes when they are no MessagePack).
async function dig(userId) {
    const socket = io(sim.base(), { path: '/dinodigger/', transports: ['websocket'], query: { userId }, reconnection: false });
    const events = [];
    const raw = [];
    socket.on('dinodigger', (...attachments) => raw.push(attachments.map((bytes) => Buffer.from(bytes))));
    socket.on('dinodigger', (...attachments) => events.push(attachments.map((bytes) => {
        try {
            return decode(bytes);
        } catch {
            return Buffer.from(bytes);
        }
    })));
    await new Promise((resolve, reject) => {
        socket.once('connect', resolve);
        socket.once('connect_error', reject);
    });
    return { socket, events, raw };
}

const merged = (event) => Object.assign({}, ...event);
const tileOf = (state, x, y) => state.gameData?.stages.map.flat().find((t) => t.x === x && t.y === y);

async function infoState(client) {
    const before = client.events.length;
    client.socket.emit('command', JSON.stringify({ type: 'info' }));
    await waitFor(() => client.events.length > before);
    return merged(client.events[before]);
}

test('the game is listed behind its scenario; initData names the socket, whose info answers four maps', async () => {
    await post('__sim/reset', {});
    let { call } = await sim.player('d-dino-0');
    assert.equal((await call('heartbeat')).events.find((e) => e.event_type === 'competitions3'), undefined);

    await scenario('dinodigger');
    let user;
    ({ call, user } = await sim.player('d-dino-1'));
    const entry = (await call('heartbeat')).events.find((e) => e.event_type === 'competitions3');
    assert.equal(entry.sub_type, 'dino-digger');
    const socket = (await call('competitions3/initData')).Data.Socket;
    assert.match(socket.Host, /^ws:\/\/127\.0\.0\.1:\d+$/);
    assert.equal(socket.Path, '/dinodigger');

    const client = await dig(user.id);
    client.socket.emit('command', JSON.stringify({ type: 'info' }));
    await waitFor(() => client.events.length === 1);
    const maps = client.events[0];
    assert.deepEqual(maps.map((m) => Object.keys(m)), [['status'], ['gameData'], ['userData'], ['gameUserData']]);
    const state = merged(maps);
    assert.equal(state.status, 'playing');
    const { stages, shop } = state.gameData;
    assert.deepEqual([stages.current, stages.total, stages.map.length, stages.map[0].length], [1, 3, 7, 4]);
    assert.ok(stages.map.flat().every((t) => t.status === 'hidden' && t.shape === ''), 'hidden tiles keep their bones a secret');
    assert.deepEqual(shop.map((o) => o.type), ['dino-digger-shovel', 'dino-digger-shovel', 'dino-digger-xray']);
    assert.deepEqual(state.userData, { xRayAmount: 1, medicalPackAmount: 0, shovelAmount: 1 });
    assert.deepEqual(state.gameUserData.shovel, { amount: 2, max: 3, progress: 40 });

    const log = await (await fetch(`${sim.base()}/__sim/socketlog`)).json();
    const connects = log.filter((e) => e.server === 'dinodigger' && e.type === 'connect');
    assert.equal(connects.length, 1);
    assert.equal(connects[0].userId, user.id);
    client.socket.close();
});

test('a dig spends spin shovels first, turns the tile "dig" then "open"; another player digs too', async () => {
    await scenario('dinodigger');
    const { call, user } = await sim.player('d-dino-2');
    const client = await dig(user.id);
    const refusals = [
        [{ type: 'dig-up', data: { x: 0, y: 5 } }, 400],
        [{ type: 'dig-up', data: { x: 2, y: 8 } }, 400],
        [{ type: 'dig-up', data: { x: '2', y: 5 } }, 400],
        [{ type: 'shake', data: { x: 2, y: 5 } }, 400],
    ];
    for (const [body, status] of refusals) {
        assert.equal((await call('competitions3/triggerGameAction', body)).status, status, JSON.stringify(body));
    }
    assert.equal(client.events.length, 0, 'a refusal pushes nothing');

    assert.equal((await call('competitions3/triggerGameAction', { type: 'dig-up', data: { x: 2, y: 5 } })).status, 200);
    await waitFor(() => client.events.some((e) => tileOf(merged(e), 2, 5)?.status === 'open' && merged(e).gameData), 3000);
    const states = client.events.map(merged).filter((s) => s.gameData);
    assert.equal(tileOf(states[0], 2, 5).status, 'dig');
    assert.equal(tileOf(states[0], 2, 5).userId, user.id);
    const opened = tileOf(states.find((s) => tileOf(s, 2, 5).status === 'open'), 2, 5);
    assert.deepEqual([opened.shape, opened.part], ['2-a', '1']);
    const counts = client.events.map(merged).find((s) => s.userData);
    assert.deepEqual([counts.gameUserData.shovel.amount, counts.userData.shovelAmount], [1, 1]);

    await waitFor(() => client.events.map(merged).some((s) => s.gameData?.stages.map.flat().some((t) => t.userId !== '' && t.userId !== user.id)), 3000);
    const botTile = client.events.map(merged).filter((s) => s.gameData).pop().gameData.stages.map.flat().find((t) => t.userId !== '' && t.userId !== user.id);
    const avatars = await call('users/avatar-data/get', { userIds: [botTile.userId] });
    assert.ok(JSON.stringify(avatars).includes('Digger Dana'), 'the other digger is a player of the emulator');

    assert.equal((await call('competitions3/triggerGameAction', { type: 'dig-up', data: { x: 2, y: 5 } })).status, 400, 'a dug tile');
    for (const [x, y] of [[1, 7], [2, 7]]) {
        assert.equal((await call('competitions3/triggerGameAction', { type: 'dig-up', data: { x, y } })).status, 200);
    }
    assert.equal((await call('competitions3/triggerGameAction', { type: 'dig-up', data: { x: 3, y: 7 } })).status, 400, 'no shovel left');
    client.socket.close();
});

test('an x-ray reveals the hidden bones around the chosen tile; a second one without detector is refused', async () => {
    await scenario('dinodigger');
    const { call, user } = await sim.player('d-dino-3');
    const client = await dig(user.id);
    assert.equal((await call('competitions3/triggerGameAction', { type: 'x-ray', data: { x: 2, y: 2 } })).status, 200);
    await waitFor(() => client.events.length === 1);
    const { gameUserData, userData } = merged(client.events[0]);
    assert.equal(userData.xRayAmount, 0);
    const tiles = gameUserData.xRay.tiles;
    assert.equal(tiles.length, 9);
    assert.deepEqual(tiles.filter((t) => t.center).map((t) => [t.x, t.y]), [[2, 2]]);
    assert.deepEqual(tiles.filter((t) => t.shape !== '').map((t) => [t.x, t.y, t.shape, t.part]),
        [[1, 1, '3-c', '1'], [1, 2, '3-c', '2'], [1, 3, '3-c', '3']]);
    assert.equal((await call('competitions3/triggerGameAction', { type: 'x-ray', data: { x: 2, y: 2 } })).status, 400);
    client.socket.close();
});

test('the shop sells only its own offers at their price, paid in jokers', async () => {
    await scenario('dinodigger');
    const { call, user } = await sim.player('d-dino-4');
    const client = await dig(user.id);
    const jokers = (await call('heartbeat')).user.wallet.rudevavJoker ?? null;
    const cases = [
        [{ type: 'no-such-offer', price: 3 }, 400],
        [{ type: 'dd-shovel-1', price: 1 }, 400],
        [{ type: 'dd-shovel-1' }, 400],
        [{ type: 'dd-xray-1', price: 4 }, 200],
        [{ type: 'dd-shovel-1', price: 3 }, 200],
    ];
    for (const [body, status] of cases) {
        assert.equal((await call('competitions3/buyGameItem', body)).status, status, JSON.stringify(body));
    }
    await waitFor(() => client.events.length === 2);
    assert.deepEqual(client.events.map((e) => merged(e).userData), [
        { xRayAmount: 2, medicalPackAmount: 0, shovelAmount: 1 },
        { xRayAmount: 2, medicalPackAmount: 0, shovelAmount: 2 },
    ]);
    assert.equal((await call('competitions3/buyGameItem', { type: 'dd-shovel-5', price: 12 })).status, 400, 'too few jokers left');
    if (jokers !== null) {
        assert.equal((await call('heartbeat')).user.wallet.rudevavJoker, jokers - 7);
    }
    client.socket.close();
});

test('the end control pushes game-quit with lastGame; collect credits it and starts a cleared game', async () => {
    await scenario('dinodigger');
    const { call, user } = await sim.player('d-dino-5');
    const client = await dig(user.id);
    assert.equal((await call('competitions3/triggerGameAction', { type: 'dig-up', data: { x: 4, y: 2 } })).status, 200);
    await waitFor(() => client.events.some((e) => tileOf(merged(e), 4, 2)?.status === 'open'));
    const opened = client.events.map(merged).filter((s) => s.gameData).map((s) => tileOf(s, 4, 2)).find((t) => t.status === 'open');
    assert.deepEqual(opened.reward, { type: 'chips', amount: '500' });

    assert.equal((await exchange('__sim/dinodigger', { userId: user.id })).httpStatus, 400);
    const ended = await post('__sim/dinodigger', { userId: user.id, end: true });
    assert.equal(ended.r.delivered, 1);
    await waitFor(() => client.events.some((e) => merged(e).status === 'game-quit'));
    const quit = merged(client.events.find((e) => merged(e).status === 'game-quit'));
    assert.deepEqual(quit.lastGame.stats, { digUps: 1, digUpHits: 1, digUpFail: 0 });
    assert.equal(quit.lastGame.rewards.length, 3);

    const chips = (await call('heartbeat')).user.wallet.chips;
    const before = client.events.length;
    client.socket.emit('command', JSON.stringify({ type: 'collect' }));
    await waitFor(() => client.events.slice(before).some((e) => merged(e).status === 'playing'));
    const statuses = client.events.slice(before).map((e) => merged(e).status);
    assert.deepEqual(statuses, ['reward-collected', 'playing']);
    const next = merged(client.events[client.events.length - 1]);
    assert.ok(next.gameData.stages.map.flat().every((t) => t.status === 'hidden'), 'a cleared map');
    assert.equal((await call('heartbeat')).user.wallet.chips, chips + 4000);
    client.socket.close();
});

test('a server-side disconnect closes the digging socket too', async () => {
    await scenario('dinodigger');
    const { user } = await sim.player('d-dino-6');
    const client = await dig(user.id);
    const closed = new Promise((resolve) => client.socket.once('disconnect', resolve));
    const answer = await post('__sim/disconnect', { userId: user.id });
    assert.ok(answer.r.disconnected >= 1);
    await closed;
});

test('the failure scenarios: initData answers 500; garbage follows each message', async () => {
    await scenario('dinodigger-init-fails');
    let { call, user } = await sim.player('d-dino-7');
    assert.equal((await exchange('competitions3/initData', { deviceId: 'd-dino-7', sessionId: (await sim.player('d-dino-7b')).sessionId })).httpStatus, 500);
    assert.equal((await call('competitions3/initData')).status, 500);

    await scenario('dinodigger-garbage');
    ({ call, user } = await sim.player('d-dino-8'));
    const client = await dig(user.id);
    const state = await infoState(client);
    assert.equal(state.status, 'playing');
    await waitFor(() => client.events.length === 3);
    assert.deepEqual(client.raw[1], [Buffer.from([0xc1, 0x00, 0x01])], 'no MessagePack');
    assert.deepEqual(client.raw[2], [Buffer.from([0x81, 0x01, 0xa1, 0x78])], 'a map with an integer key');
    client.socket.close();
});

test('the opening scenarios start the first game idle, waiting or over with its last game', async () => {
    const cases = [
        ['dinodigger-idle', 'inactive', false],
        ['dinodigger-waiting', 'pending', false],
        ['dinodigger-ended', 'game-quit', true],
        ['dinodigger', 'playing', false],
    ];
    for (const [name, status, lastGame] of cases) {
        await scenario(name);
        const { user } = await sim.player(`d-dino-open-${name}`);
        const client = await dig(user.id);
        const state = await infoState(client);
        assert.equal(state.status, status, name);
        assert.equal(Boolean(state.lastGame), lastGame, name);
        if (lastGame) {
            assert.deepEqual(state.lastGame.stats, { digUps: 5, digUpHits: 3, digUpFail: 2 });
            assert.ok(state.lastGame.rewards.length > 0);
        }
        client.socket.close();
    }
});
