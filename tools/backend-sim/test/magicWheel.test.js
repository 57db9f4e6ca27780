'use strict';

// The magic bonus wheel: a new player's collectable wheel in the heartbeat with its twenty
// fields, a claim (doubled or not) and the wait after it, the time cut, the wait control and
// the failing-claim scenario.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');
const { FIELDS, WAIT_SECONDS, REDUCE_SECONDS } = require('../lib/magicWheel');

const sim = useSim();
const { post, exchange } = sim;

test('a new player\'s wheel is collectable and lists its twenty fields', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-mw-1');
    const wheel = (await call('heartbeat')).magicWheelBonus;
    assert.equal(wheel.nextBook, 0);
    assert.equal(wheel.winnerField, 7);
    assert.deepEqual(Object.keys(wheel.allFields), FIELDS.map((_, i) => String(i + 1)));
    assert.equal(wheel.allFields['7'], wheel.detail.bonusMagicwheel_amount);
    assert.equal(wheel.amount, wheel.detail.bonusMagicwheel_amount + wheel.detail.bonusMagicwheel_amount_loyalty);
});

test('a claim pays the win (twice with doubleReward), waits and moves the field on', async () => {
    for (const [device, doubleReward, factor] of [['d-mw-2', false, 1], ['d-mw-3', true, 2]]) {
        await post('__sim/reset', {});
        const { call, user } = await sim.player(device);
        const before = (await call('heartbeat')).magicWheelBonus;
        const claimed = await call('bonus', { type: 'magicwheel', doubleReward });
        assert.equal(claimed.status, 200, device);
        assert.equal(claimed.magicwheelBonus.amount, before.amount * factor, device);
        assert.equal(claimed.magicwheelBonus.nextBook, WAIT_SECONDS, device);
        assert.equal(claimed.user.wallet.chips, user.wallet.chips + before.amount * factor, device);
        const after = (await call('heartbeat')).magicWheelBonus;
        assert.ok(after.nextBook > WAIT_SECONDS - 5, device);
        assert.equal(after.winnerField, 14, device);
        assert.equal((await call('bonus', { type: 'magicwheel', doubleReward })).status, 400, device);
    }
});

test('the video cuts the wait, the control sets it, the scenario fails every claim', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-mw-4');
    await call('bonus', { type: 'magicwheel', doubleReward: false });
    const cut = await call('video/magicWheel');
    assert.ok(Math.abs(cut.magicwheelBonus.nextBook - (WAIT_SECONDS - REDUCE_SECONDS)) <= 2);
    assert.equal((await post('__sim/magic-wheel', { secondsUntil: 0 })).status, 200);
    assert.equal((await call('heartbeat')).magicWheelBonus.nextBook, 0);
    assert.equal((await exchange('__sim/magic-wheel', { secondsUntil: -1 })).httpStatus, 400);

    await post('__sim/scenario', { name: 'magic-wheel-claim-fails' });
    assert.equal((await exchange('bonus', { deviceId: 'd-mw-4' })).httpStatus, 500);
    await post('__sim/scenario', { name: 'default' });
    assert.equal((await call('bonus', { type: 'magicwheel', doubleReward: false })).status, 200);
});
