'use strict';

// The piggy bank: a new player's pig, rounds that fill it and push the fill, a buy of a
// completed stage whose cart's close opens the pig, the crack with its reward and stamp, the
// free unlock item, and the scenarios.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');
const { STAGES, STEP } = require('../lib/piggyBank');
const { GAMES } = require('../lib/games');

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

test('a new player has stage 2 at 40 % with every key the client reads', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-piggy-1');
    const { data } = await call('piggy-bank/get');
    assert.deepEqual([data.state, data.stage, data.progress, data.free, data.activeSale], ['running', 2, 40, false, null]);
    assert.equal(data.freeUnlockItemAmount, 0);
    assert.deepEqual(Object.keys(data.user), ['level', 'stamps']);
    assert.deepEqual(Object.keys(data.config.stageCosts), ['1', '2', '3', '4']);
    assert.deepEqual(Object.keys(data.config.stageRewards), ['1', '2', '3', '4']);
    assert.deepEqual(Object.values(data.config.stageCosts).map((c) => c.priceCents), STAGES.map((s) => s.pricePoint));
    assert.equal(Object.values(data.config.stageCosts).filter((c) => 'priceCentsWas' in c && 'priceWas' in c).length, 1);
    assert.equal(typeof data.config.initialProgress, 'number');
    assert.equal(data.config.theme, 'default');
});

test('a round fills the current stage and pushes the fill', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-piggy-2');
    const { socket, messages } = await sim.connect(user.id);
    try {
        await call('play', { gameId: GAMES[0].id, minBet: 500, defaultBet: 500 });
        await post('__sim/round', { userId: user.id });
        assert.ok(await waitFor(() => messages.some((m) => m.type === 'piggy-bank')));
        const push = messages.find((m) => m.type === 'piggy-bank');
        assert.deepEqual([push.s, push.target], ['', 'user']);
        assert.deepEqual(push.payload, { data: { progress: 40 + STEP, stage: 2 } });
    } finally {
        socket.close();
    }
});

test('buying a completed stage books a cart whose close opens the pig; the crack pays and stamps', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-piggy-3');
    assert.equal((await call('piggy-bank/buy', { stage: 2 })).status, 400, 'stage 2 is still filling');
    const bought = await call('piggy-bank/buy', { stage: 1 });
    assert.equal(bought.status, 200);
    const cart = bought.data.ShoppingCartId;
    assert.match(cart, /^piggy-cart-/);
    assert.equal((await call('piggy-bank/crack')).status, 400, 'nothing opened yet');
    const open = await call('purchase/playstore/open', { product_id: 'offer_199_playstore', price: 199, currency: 'EUR', shopping_cart_id: cart });
    assert.equal(open.status, 200);
    assert.equal((await call('purchase/playstore/close', receipt('GPA.piggy-1', 'offer_199_playstore'))).status, 200);
    assert.equal((await call('piggy-bank/get')).data.state, 'collectable');
    const before = (await call('heartbeat')).user.wallet.chips;
    const cracked = await call('piggy-bank/crack');
    assert.deepEqual(cracked.data, { stampChanged: true, pig: { user: { stamps: 1 } } });
    assert.equal((await call('heartbeat')).user.wallet.chips, before + STAGES[0].reward);
    const after = (await call('piggy-bank/get')).data;
    assert.deepEqual([after.state, after.stage, after.progress, after.user.stamps], ['running', 1, 0, 1]);
    assert.ok(user.id);
});

test('without a free unlock item "piggy-bank/useItem" answers 409', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-piggy-4');
    assert.equal((await call('piggy-bank/useItem', { stage: 1 })).status, 409);
});

test('the scenarios: a free crack, the sales with the popup switch, a failing buy', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'piggy-free' });
    const free = await sim.player('d-piggy-5');
    assert.equal((await free.call('piggy-bank/get')).data.free, true);
    assert.equal((await free.call('piggy-bank/buy', { stage: 1 })).status, 200);
    assert.equal((await free.call('piggy-bank/get')).data.state, 'collectable', 'no purchase needed');
    assert.equal((await free.call('piggy-bank/crack')).data.stampChanged, false);

    for (const [name, type, multiplier] of [['piggy-sale-double', 'reward-sale', 2], ['piggy-sale-triple', 'reward-sale', 3], ['piggy-discount', 'payment-sale', 1]]) {
        await post('__sim/scenario', { name });
        const init = await exchange('init', { locale: 'en_GB', type: 'android', version: '1.0.0', store: 'playstore', deviceId: `d-${name}` });
        assert.equal(init.body.config.unityRemoteSettings.features.piggybank.popupAutoStart, true, name);
        const player = await sim.player(`d-${name}`);
        const sale = (await player.call('piggy-bank/get')).data.activeSale;
        assert.deepEqual([sale.type, sale.multiplier], [type, multiplier], name);
        assert.ok(sale.expire > Date.now(), name);
    }

    await post('__sim/scenario', { name: 'piggy-buy-fails' });
    const failing = await sim.player('d-piggy-6');
    assert.equal((await exchange('piggy-bank/buy', { deviceId: 'd-piggy-6', sessionId: failing.sessionId, stage: 1 })).httpStatus, 500);
    await post('__sim/scenario', { name: 'default' });
});
