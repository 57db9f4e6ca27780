'use strict';

// The rudevav wheel: a win pushed by the control waits in "rudevav-wheel/init" until its
// collect credits the amount; bad collects, bad controls, the start-up scenario and the
// failing-collect scenario; the rudevav broadcast.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, connect } = sim;

test('a pushed win waits in init until its collect credits the amount', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-wheel-1');
    const { socket, messages } = await connect(user.id);
    try {
        assert.deepEqual((await call('rudevav-wheel/init')).Rudevavv2, null);
        const won = await post('__sim/rudevav-win', { userId: user.id, type: 'jumbo', amount: 20000 });
        assert.equal(won.status, 200);
        assert.equal(won.r.delivered, 1);
        await waitFor(() => messages.some((m) => m.type === 'rudevavWheel'));
        const pushed = messages.find((m) => m.type === 'rudevavWheel');
        assert.deepEqual([pushed.s, pushed.target], ['suite', 'user']);
        assert.equal(pushed.payload.data.Type, 'jumbo');
        assert.equal(pushed.payload.data.Amount, 20000);
        assert.equal(pushed.payload.data.WheelValues.length, 12);
        assert.equal((await call('rudevav-wheel/init')).Rudevavv2.GameSlug, 'book-of-vantaro');

        assert.equal((await call('rudevav-wheel/collect', { gameId: '5f1a0c02' })).status, 404, 'another game');
        assert.equal((await call('rudevav-wheel/collect', { gameId: 7 })).status, 400);
        const collected = await call('rudevav-wheel/collect', { gameId: '5f1a0c01' });
        assert.equal(collected.status, 200);
        assert.equal(collected.wallet.chips, user.wallet.chips + 20000);
        assert.equal((await call('heartbeat')).user.wallet.chips, user.wallet.chips + 20000);
        assert.equal((await call('rudevav-wheel/init')).Rudevavv2, null);
        assert.equal((await call('rudevav-wheel/collect', { gameId: '5f1a0c01' })).status, 404, 'twice');
    } finally {
        socket.close();
    }
});

test('bad controls are refused and change nothing', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-wheel-2');
    for (const body of [
        { userId: user.id, gameSlug: 'no-such-game' },
        { userId: user.id, amount: -1 },
        { userId: user.id, wheelValues: [1, 'x'] },
        { userId: 'u-nobody' },
    ]) {
        assert.equal((await post('__sim/rudevav-win', body)).status, 400, JSON.stringify(body));
    }
    assert.equal((await call('rudevav-wheel/init')).Rudevavv2, null);
});

test('the scenarios: a wheel at start-up, and a collect that fails', async () => {
    await post('__sim/reset', {});
    assert.equal((await post('__sim/scenario', { name: 'rudevav-wheel' })).status, 200);
    const { call } = await sim.player('d-wheel-3');
    const wheel = (await call('rudevav-wheel/init')).Rudevavv2;
    assert.equal(wheel.RudevavStatus, 'COLLECTABLE');
    assert.deepEqual(wheel.WheelValues.flatMap((v, i) => (v === wheel.Amount ? [i] : [])), [2, 7]);
    assert.equal((await post('__sim/scenario', { name: 'rudevav-collect-fails' })).status, 200);
    assert.equal((await call('rudevav-wheel/collect', { gameId: '5f1a0c01' })).status, 500);
    assert.equal((await call('rudevav-wheel/init')).Rudevavv2.Amount, wheel.Amount, 'still waiting');
    await post('__sim/scenario', { name: 'default' });
    assert.equal((await call('rudevav-wheel/collect', { gameId: '5f1a0c01' })).status, 200);
});

test('the rudevav broadcast reaches every client', async () => {
    await post('__sim/reset', {});
    const { user } = await sim.player('d-wheel-4');
    const { socket, messages } = await connect(user.id);
    try {
        const sent = await post('__sim/rudevav-broadcast', { name: 'Tariq', amount: 777 });
        assert.equal(sent.r.delivered, 1);
        await waitFor(() => messages.length > 0);
        assert.deepEqual(messages[0], {
            s: 'suite', target: 'broadcast', type: 'notification',
            payload: { type: 'rudevav', avatarData: { name: 'Tariq' }, gameSlug: 'book-of-vantaro', amount: 777 },
        });
        assert.equal((await post('__sim/rudevav-broadcast', { amount: 'x' })).status, 400);
    } finally {
        socket.close();
    }
});
