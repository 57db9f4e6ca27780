'use strict';

// The payment box: a new player's five chests, a paid close moving the active chest on and
// pushing it, a collect of a ready chest, and the scenarios of a ready chest, a failing
// collect and a gift box draw without a prize.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');
const { STEP } = require('../lib/paymentBox');

const sim = useSim();
const { post, exchange } = sim;

function receipt(orderId, productId) {
    const purchase = { orderId, packageName: 'com.example.vantaro', productId, purchaseTime: 1700000000000, purchaseState: 0 };
    return { receipt: JSON.stringify(purchase), signature: 'c2lnbmF0dXJl' };
}

async function waitFor(predicate) {
    for (let i = 0; i < 100 && !predicate(); i += 1) {
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return predicate();
}

test('a new player has one active chest at 40 %, one more in the active list and three open ones', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-pb-1');
    const { data } = await call('payment-box/get');
    assert.equal(data.isFeatureEnabled, true);
    assert.deepEqual(data.active.map((c) => [c.type, c.status, c.progress]), [['paymentbox_2', 'active', 40], ['paymentbox_3', 'open', 0]]);
    assert.deepEqual(data.open.map((c) => c.type), ['paymentbox_1', 'paymentbox_4', 'paymentbox_6']);
    assert.ok(data.active.every((c) => c.rewards.length === 3 && c.info.length === 3));
    assert.equal((await call('payment-box/collect')).status, 400, 'nothing is ready yet');
});

test('each paid close moves the active chest on and pushes it; at 100 it is collectable', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-pb-2');
    const { socket, messages } = await sim.connect(user.id);
    for (const [i, progress, status] of [[1, 40 + STEP, 'active'], [2, 100, 'collectable']]) {
        assert.equal((await call('purchase/playstore/open', { product_id: 'chips_499', price: 499, currency: 'EUR' })).status, 200);
        assert.equal((await call('purchase/playstore/close', receipt(`GPA.pb-${i}`, 'chips_499'))).status, 200);
        assert.ok(await waitFor(() => messages.length === i), `push ${i}`);
        assert.equal(messages[i - 1].type, 'payment-box');
        assert.deepEqual(messages[i - 1].payload, { progress, status, displaySidebar: true, boxBought: true });
    }
    socket.close();
    const collected = await call('payment-box/collect');
    assert.equal(collected.status, 200);
    assert.deepEqual(collected.data.active.map((c) => [c.type, c.status]), [['paymentbox_3', 'active']]);
    assert.equal(collected.data.open.at(-1).status, 'collected');
    assert.equal((await call('heartbeat')).user.wallet.chips, user.wallet.chips + 1750000 * 2 + 50000);
});

test('the scenarios: a ready chest, a failing collect, a draw without a prize', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'payment-box-ready' });
    const ready = await sim.player('d-pb-3');
    assert.equal((await ready.call('payment-box/get')).data.active[0].status, 'collectable');
    assert.equal((await ready.call('payment-box/collect')).status, 200);

    await post('__sim/scenario', { name: 'payment-box-collect-fails' });
    const failing = await sim.player('d-pb-4');
    assert.equal((await failing.call('payment-box/get')).data.active[0].status, 'collectable');
    assert.equal((await exchange('payment-box/collect', { deviceId: 'd-pb-4', sessionId: failing.sessionId })).httpStatus, 500);

    await post('__sim/scenario', { name: 'gift-box-no-prize' });
    const unlucky = await sim.player('d-pb-5');
    const draw = await unlucky.call('video/bookRandom', { provider: 'rewarded-video' });
    assert.equal(draw.status, 200);
    assert.equal(draw.video.reward, undefined);
    assert.ok(draw.video.otherRewards.length > 0);
    await post('__sim/scenario', { name: 'default' });
});
