'use strict';

// The daily login bonuses: a new player's chains with today collected, the scenarios' starts,
// collect, unlock (jokers taken from the heartbeat's wallet), a refused unlock, and the
// second version's card calendar.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');

const sim = useSim();
const { post } = sim;

const statuses = (data) => Object.values(data.rewards).map((r) => r.status);

test('a new player has today collected in both versions', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-dlb-1');
    const v1 = (await call('daily-login-bonus/userLogin')).data;
    assert.deepEqual(Object.keys(v1.rewards), ['1', '2', '3', '4', '5', '6', '7']);
    assert.deepEqual(statuses(v1), ['collected', 'locked', 'locked', 'locked', 'locked', 'locked', 'locked']);
    assert.deepEqual(v1.subscriptionRewards, []);
    assert.equal(v1.dayMissed, false);
    const v2 = (await call('login-bonus/get')).data;
    assert.equal(statuses(v2).includes('collectable'), false);
    assert.equal((await post('login-bonus/get', { sessionId: 'nope' })).status, 403);
});

test('collecting moves both chains', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'daily-bonus' });
    const { call } = await sim.player('d-dlb-2');
    const got = (await call('login-bonus/get')).data;
    assert.equal(got.currentDay, 3);
    assert.deepEqual(got.rewards['3'], { reward: { type: 'chips', amount: '5000' }, status: 'collectable', index: 3 });
    const collected = (await call('login-bonus/collect')).data;
    assert.equal(collected.rewards['3'].status, 'collected');
    await post('__sim/scenario', { name: 'daily-bonus-v1' });
    const other = await sim.player('d-dlb-3');
    const v1 = (await other.call('daily-login-bonus/userLogin')).data;
    assert.equal(v1.rewards['2'].status, 'collectable');
    assert.deepEqual(v1.subscriptionRewards['3'], [{ type: 'dlb-chips', amount: 2000 }, { type: 'dlb-joker', amount: 1 }]);
    assert.equal((await other.call('daily-login-bonus/collectReward')).data.rewards['2'].status, 'collected');
    await post('__sim/scenario', { name: 'default' });
});

test('a missed day unlocks for jokers, or is refused and the chain starts again', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'daily-bonus-v1-missed' });
    const { call, user } = await sim.player('d-dlb-4');
    const missed = (await call('daily-login-bonus/userLogin')).data;
    assert.equal(missed.dayMissed, true);
    assert.equal(missed.currentDay, 3);
    assert.equal(missed.jokerUnlockCosts, 5);
    assert.deepEqual((await call('daily-login-bonus/canUnlockDay')).data, { canUnlockDay: true });
    const unlocked = (await call('daily-login-bonus/unlockDay')).data;
    assert.equal(unlocked.dayMissed, false);
    assert.equal(unlocked.rewards['3'].status, 'collectable');
    assert.equal((await call('heartbeat')).user.rudevavJoker, user.rudevavJoker - 5);
    assert.equal((await call('daily-login-bonus/unlockDay')).status, 400);

    const other = await sim.player('d-dlb-5');
    const refused = (await other.call('daily-login-bonus/refuseUnlock')).data;
    assert.equal(refused.currentDay, 1);
    assert.equal(refused.dayMissed, false);
    assert.equal(refused.rewards['1'].status, 'collectable');
    assert.deepEqual((await other.call('daily-login-bonus/canUnlockDay')).data, { canUnlockDay: false });
    await post('__sim/scenario', { name: 'default' });
});

test('the failing scenario answers both gets with HTTP 500', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-dlb-6');
    await post('__sim/scenario', { name: 'daily-bonus-fails' });
    assert.equal((await call('daily-login-bonus/userLogin')).status, 500);
    assert.equal((await call('login-bonus/get')).status, 500);
    assert.equal((await call('login-bonus/collect')).status, 200);
    await post('__sim/scenario', { name: 'default' });
});
