'use strict';

// The fortune wheel: a new player's items and pools, peek -> use -> collect, the free item
// after ten uses, the refusals, the amount push and the failing-spend scenario.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, exchange, connect } = sim;

const kinds = (items) => items.map((i) => `${i.type} ${i.rarity} x${i.amount} ${i.usageCount}/10`);

test('a new player holds five items and a pool of ten prizes for each', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-fw-1');
    const { data } = await call('vovedaro-wheel/status');
    assert.deepEqual(kinds(data.items), ['token r1 x2 3/10', 'token r2 x0 10/10', 'token r3 x1 0/10', 'ticket r1 x1 0/10', 'ticket r2 x0 4/10']);
    assert.equal(data.config.maxUsage, 10);
    assert.deepEqual(data.config.rewardGroups.map((g) => [g.type, g.rarity, g.offerSlug ?? null, g.rewards.length]),
        [['token', 'r1', 'event-booster-2', 10], ['token', 'r2', 'double-booster', 10], ['token', 'r3', null, 10], ['ticket', 'r1', null, 10], ['ticket', 'r2', null, 10]]);
    assert.equal(data.reward, null);
    const heartbeat = await call('heartbeat');
    assert.deepEqual(heartbeat.featureList['vovedaro-wheel'], { unlockLevel: 1, flagLevel: 0 });
});

test('peek names the prize that use wins; collect credits chips and clears it', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-fw-2');
    const chipsBefore = (await call('heartbeat')).user.wallet.chips;
    const peeked = (await call('vovedaro-wheel/peek', { type: 'token', rarity: 'r1' })).data.nextReward;
    assert.deepEqual(peeked, { type: 'chips', amount: '500000' });
    const used = (await call('vovedaro-wheel/use', { type: 'token', rarity: 'r1' })).data;
    assert.deepEqual(used.reward, peeked);
    assert.equal(kinds(used.items)[0], 'token r1 x1 4/10');
    assert.deepEqual((await call('vovedaro-wheel/peek', { type: 'token', rarity: 'r1' })).data.nextReward, { type: 'chips', amount: '1000000' });
    const collected = (await call('vovedaro-wheel/collect')).data;
    assert.equal(collected.reward, null);
    assert.equal((await call('heartbeat')).user.wallet.chips, chipsBefore + 500000);
});

test('ten uses earn the next rarity once; refusals answer 400', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-fw-3');
    assert.equal((await call('vovedaro-wheel/use', { type: 'token', rarity: 'r2' })).errors[0].code, 400);
    assert.equal((await call('vovedaro-wheel/claim-free-item', { type: 'token', rarity: 'r1' })).errors[0].code, 400);
    assert.equal((await call('vovedaro-wheel/peek', { type: 'token', rarity: 'r9' })).errors[0].code, 400);
    const claimed = (await call('vovedaro-wheel/claim-free-item', { type: 'token', rarity: 'r2' })).data;
    assert.deepEqual(kinds(claimed.items).slice(1, 3), ['token r2 x0 0/10', 'token r3 x2 0/10']);
    assert.equal((await call('vovedaro-wheel/claim-free-item', { type: 'token', rarity: 'r2' })).errors[0].code, 400);
});

test('the control sets an amount and pushes it; wheel-use-fails fails the spend only', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-fw-4');
    const { socket, messages } = await connect(user.id);
    try {
        const pushed = await post('__sim/fortune-wheel', { type: 'ticket', rarity: 'r2', amount: 3 });
        assert.equal(pushed.r.delivered, 1);
        await waitFor(() => messages.length === 1);
        assert.deepEqual([messages[0].type, messages[0].payload.payload], ['vovedaro-wheel', { type: 'ticket', rarity: 'r2', amount: 3 }]);
        assert.equal((await exchange('__sim/fortune-wheel', { type: 'ticket', rarity: 'r2', amount: 'x' })).httpStatus, 400);
    } finally {
        socket.close();
    }
    await post('__sim/scenario', { name: 'wheel-use-fails' });
    const { sessionId } = await sim.player('d-fw-5');
    assert.equal((await exchange('vovedaro-wheel/use', { deviceId: 'd-fw-5', sessionId, type: 'token', rarity: 'r1' })).httpStatus, 500);
    assert.ok((await call('vovedaro-wheel/peek', { type: 'token', rarity: 'r1' })).data.nextReward);
    await post('__sim/scenario', { name: 'default' });
});
