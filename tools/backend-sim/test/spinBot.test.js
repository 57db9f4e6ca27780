'use strict';

// The spin bot: the config, a get and a stop without a run, refused starts, and a run from its
// start through its pushes every 2 s to its end, with the stats and the wallet it leaves.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');
const spinBot = require('../lib/spinBot');

const sim = useSim();
const { post, connect } = sim;

const botPushes = (messages) => messages.filter((m) => m.type === 'idle-slot');

test('the config, and a player without a run', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-bot-1');
    assert.deepEqual((await call('idleslot/config')).data, spinBot.CONFIG);
    assert.deepEqual((await call('idleslot/get')).data, {});
    assert.deepEqual((await call('idleslot/stop')).data, []);
    assert.deepEqual((await call('idleslot/stats')).data, []);
    for (const body of [{}, { bet: 7 }, { bet: 1000, spins: 0 }, { bet: 1000, wallet: -1 }, { bet: 1000, useBoosters: 'yes' }]) {
        const refused = await call('idleslot/start', body);
        assert.equal(refused.status, 400, JSON.stringify(body));
    }
    assert.equal((await post('idleslot/get', { sessionId: 'nope' })).status, 403);
});

test('a started run pushes its stats every 2 s until its spins are used', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-bot-2');
    const { socket, messages } = await connect(user.id);
    try {
        const started = await call('idleslot/start', { bet: 1000, spins: 10, useBoosters: true });
        assert.equal(started.data.Status, 'active');
        assert.deepEqual(started.data.Conditions, { Bet: 1000, Spins: 10, Chips: null, Wallet: null, UseBoosters: true });
        assert.equal((await call('idleslot/start', { bet: 1000 })).status, 400);

        await waitFor(() => botPushes(messages).length === 2, 7000);
        const [first, last] = botPushes(messages);
        assert.deepEqual(first, {
            s: '', target: 'user', type: 'idle-slot',
            payload: { event: 'stats', data: { Won: 2000, Spins: 5, Status: 'active', Wins: { Normal: 1, Big: 0, Mega: 0, Legendary: 0 }, SpinsRemaining: 5 } },
        });
        // Spins 3, 6 and 9 win 2 x, spin 10 wins 10 x.
        assert.deepEqual(last.payload.data, { Won: 16000, Spins: 10, Status: 'finished', Wins: { Normal: 3, Big: 1, Mega: 0, Legendary: 0 }, SpinsRemaining: 0 });
        await new Promise((resolve) => setTimeout(resolve, spinBot.PUSH_MS + 300));
        assert.equal(botPushes(messages).length, 2, 'no push after the end');

        const stats = (await call('idleslot/stats')).data;
        assert.equal(stats.Won, 16000);
        assert.equal(stats.Spins, 10);
        assert.equal((await call('idleslot/get')).data.Slot.Status, 'finished');
        assert.equal((await call('heartbeat')).user.wallet.chips, user.wallet.chips - 10000 + 16000);
    } finally {
        socket.close();
    }
});

test('a stop ends the run at once and its timer with it', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-bot-3');
    const { socket, messages } = await connect(user.id);
    try {
        await call('idleslot/start', { bet: 5000, spins: 100, wallet: 1000 });
        const stopped = await call('idleslot/stop');
        assert.equal(stopped.data.Status, 'stopped');
        assert.equal(stopped.data.Conditions.Wallet, 1000);
        await new Promise((resolve) => setTimeout(resolve, spinBot.PUSH_MS + 300));
        assert.equal(botPushes(messages).length, 0);
    } finally {
        socket.close();
    }
});
