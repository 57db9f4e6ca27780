'use strict';

// The emulator's game, lobby-cluster, offer-trigger and purchase paths: each needs a session,
// answers with the client's wire records and refuses what the backend refuses.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');

const sim = useSim();
const { post } = sim;

function player(deviceId = 'd-games') {
    return sim.player(deviceId);
}

// Receipts in the layout of the client's store stand-in.
function playStoreReceipt(orderId, productId, purchaseState = 0) {
    const purchase = { orderId, packageName: 'com.example.vantaro', productId, purchaseTime: 1700000000000, purchaseState };
    const payload = { json: JSON.stringify(purchase), signature: 'c2lnbmF0dXJl', skuDetails: '{}' };
    return { receipt: payload.json, signature: payload.signature };
}

function appleReceipt(transactionId, productId) {
    const receipt = { bundle_id: 'com.example.vantaro', in_app: [{ product_id: productId, transaction_id: transactionId }] };
    return Buffer.from(JSON.stringify(receipt)).toString('base64');
}

function windowsReceipt(id, productId, mock) {
    return `<Receipt Version="2.0"${mock ? ' MockBilling="true"' : ''}><ProductReceipt Id="${id}" ProductId="${productId}" /></Receipt>`;
}

test('every game and purchase path needs a session', async () => {
    await post('__sim/reset', {});
    for (const p of ['games/getAllGames', 'play', 'games/lobbyClusters', 'rudevav/score', 'offers/trigger',
        'purchase/playstore/open', 'purchase/playstore/close', 'purchase/amazon/open', 'purchase/amazon/close',
        'purchase/itunes/open', 'purchase/itunes/close', 'purchase/windows/open', 'purchase/windows/close',
        'payment-bar/reward/collect']) {
        const refused = await post(p, { deviceId: 'd', sessionId: 's-unknown' });
        assert.deepEqual([refused.status, refused.errors[0].code], [403, 6], p);
    }
});

test('the catalogue carries every game with its rudevavs', async () => {
    await post('__sim/reset', {});
    const { call } = await player();
    const games = (await call('games/getAllGames')).getAllGames;
    assert.ok(games.length >= 8);
    const joker = games.find((g) => g.slug === 'joker-sevens');
    assert.deepEqual(joker.rudevavs.map((r) => r.type), ['joker', 'internal']);
    assert.equal(joker.rudevavs[0].joker.total_spins, 50);
    assert.equal(joker.rudevavs[0].joker.config.cost, 5);
    assert.ok(games.every((g) => typeof g.id === 'string' && typeof g.settings.minBet === 'number'));
    assert.ok(games.some((g) => g.rudevavs.some((r) => r.style === 'highroller')));
    assert.ok(games.some((g) => g.rudevavs.length === 3));
    assert.ok(games.some((g) => g.disableBetSizeLayer));
    const clusters = (await call('games/lobbyClusters')).lobbyClusters;
    assert.deepEqual(Object.keys(clusters).slice(0, 3), ['top', 'new', 'favorite']);
    assert.equal(clusters.all.length, games.length);
    assert.ok(clusters.freespins.every((slug) => games.some((g) => g.slug === slug)));
});

test('play gives a session with a page address that has a query', async () => {
    await post('__sim/reset', {});
    const { call } = await player();
    const session = (await call('play', { gameId: '5f1a0c01' })).gameSession;
    assert.match(session.url, /^http:\/\/127\.0\.0\.1:\d+\/static\/games\/index\.html\?game=book-of-vantaro&token=[0-9a-f]+$/);
    assert.equal(session.minBet, '100');
    assert.deepEqual(session.suggestedBetSizes, [100, 200, 500, 1000, 2500]);
    assert.equal(session.rudevavs[0].style, 'mega-rudevav');
    const chosen = (await call('play', { gameId: '5f1a0c01', minBet: 500, defaultBet: 500 })).gameSession;
    assert.equal(chosen.minBet, '500');
    assert.deepEqual((await call('play', { gameId: '5f1a0c07' })).gameSession.suggestedBetSizes, []);
    assert.equal((await call('play', { gameId: '5f1a0c01', minBet: 500 })).status, 400);
    assert.equal((await call('play', { gameId: '5f1a0c01', minBet: 500, defaultBet: 200 })).status, 400);
    assert.equal((await call('play', {})).status, 400);
    assert.equal((await call('play', { gameId: 'nope' })).errors[0].code, 201);
    assert.equal((await call('play', { gameId: '5f1a0c04' })).errors[0].code, 202);
    const scores = (await call('rudevav/score', { gameId: '5f1a0c01' })).gameSession.scores;
    assert.equal(scores.length, 5);
    assert.ok(scores.every((s) => typeof s.userPic === 'string' && Number.isInteger(s.date)));
    assert.deepEqual((await call('rudevav/score', { gameId: '5f1a0c07' })).gameSession.scores, []);
});

test('offer triggers check their fields', async () => {
    await post('__sim/reset', {});
    const { call } = await player();
    assert.equal((await call('offers/trigger', { globalDelay: true, triggerZone: 'lobby', triggerAction: 'open' })).status, 200);
    assert.equal((await call('offers/trigger', { slug: 'spring', globalDelay: false })).status, 200);
    assert.equal((await call('offers/trigger', { globalDelay: 'true', triggerZone: 'lobby' })).status, 400);
    assert.equal((await call('offers/trigger', { globalDelay: true })).status, 400);
    assert.equal((await call('offers/trigger', { globalDelay: true, triggerZone: 'lobby', source: 3 })).status, 400);
});

test('a Play Store purchase opens, closes once and moves the payment bar', async () => {
    await post('__sim/reset', {});
    const { call, user } = await player();
    assert.equal((await call('purchase/playstore/open', { product_id: 'chips_499', price: 499, currency: 'EUR', shop_item_slug: 'chips-499' })).status, 200);
    assert.equal((await call('purchase/playstore/open', { product_id: 'chips_499', price: 4.99 })).status, 400);
    assert.equal((await call('purchase/playstore/open', { product_id: 'hat', price: 499, currency: 'EUR' })).errors[0].code, 205);
    const pending = await call('purchase/playstore/close', playStoreReceipt('GPA.1', 'chips_499', 4));
    assert.equal(pending.errors[0].code, 210);
    const closed = await call('purchase/playstore/close', playStoreReceipt('GPA.1', 'chips_499'));
    assert.equal(closed.status, 200);
    assert.deepEqual(closed.goods, [{ type: 'chips', amount: '1750000' }]);
    assert.equal(closed.user.wallet.chips, user.wallet.chips + 1750000);
    assert.deepEqual(closed.paymentBar.thresholds.map((t) => [t.progress, t.diff]), [[49, '5.01'], [0, '20.01'], [0, '45.01']]);
    assert.equal(closed.paymentBar.thresholds[0].progressBefore, null);
    assert.equal(closed.paymentBar.priceFormat, '{{price}} {{currency}}');
    assert.deepEqual(closed.paymentBar.rewards, [], 'no threshold reached yet');
    assert.deepEqual(await call('purchase/playstore/close', playStoreReceipt('GPA.1', 'chips_499')), closed, 'a repeated close gets the first answer');
    assert.equal((await call('purchase/playstore/close', { receipt: '{}', signature: 'x' })).errors[0].code, 206);
    assert.equal((await call('heartbeat')).user.wallet.chips, user.wallet.chips + 1750000);
});

test('a close whose answer is lost has granted once, and its repeat gets the answer', async () => {
    await post('__sim/reset', {});
    const { call, user } = await player();
    await post('__sim/script', { 'purchase/playstore/close': [{ handle: true, drop: 'close' }] });
    await assert.rejects(call('purchase/playstore/close', playStoreReceipt('GPA.9', 'offer_299_playstore')));
    const again = await call('purchase/playstore/close', playStoreReceipt('GPA.9', 'offer_299_playstore'));
    assert.deepEqual(again.goods, [{ type: 'chips', amount: '1000000' }]);
    assert.equal((await call('heartbeat')).user.wallet.chips, user.wallet.chips + 1000000);
    const bad = await post('__sim/script', { 'purchase/playstore/close': [{ handle: true }] });
    assert.equal(bad.status, 400);
});

test('product ids of every store name their price point', async () => {
    await post('__sim/reset', {});
    const { call } = await player();
    for (const id of ['offer_299_playstore', 'com.example.vantaro.offer_299_amazon_appstore', 'offer_299_2_appstore_vantaro', 'offer_299_windows', 'offer_299']) {
        assert.equal((await call('purchase/amazon/open', { product_id: id, price: 2.99, currency: 'EUR' })).status, 200, id);
    }
});

test('Amazon, Apple and Windows receipts in their own layouts', async () => {
    await post('__sim/reset', {});
    const { call } = await player();
    assert.equal((await call('purchase/amazon/open', { product_id: 'chips_999', price: 9.99, currency: 'GBP' })).status, 200);
    const amazon = await call('purchase/amazon/close', {
        receipt: JSON.stringify({ receiptId: 'amzn1.rid.1', sku: 'com.example.chips_999', testTransaction_xxx: true }),
        amazon_user_id: 'amzn1.account.X',
    });
    assert.equal(amazon.goods[0].amount, '4000000');
    const reordered = await call('purchase/amazon/close', {
        receipt: JSON.stringify({ sku: 'chips_999', receiptId: 'amzn1.rid.2', testTransaction_xxx: true }),
        amazon_user_id: 'amzn1.account.X',
    });
    assert.equal(reordered.errors[0].code, 206);

    assert.equal((await call('purchase/itunes/open', { product_id: 'chips_199', price: 1.99, currency: 'EUR' })).status, 200);
    const apple = await call('purchase/itunes/close', { receipt: appleReceipt('1000000007', 'chips_199') });
    assert.equal(apple.goods[0].amount, '600000');

    assert.equal((await call('purchase/windows/open', { product_id: 'chips_99', price: 0.99 })).status, 400);
    assert.equal((await call('purchase/windows/open', { product_id: 'chips_99' })).status, 200);
    assert.equal((await call('purchase/windows/close', { receipt: windowsReceipt('w-1', 'chips_99', true), sandbox: false })).errors[0].code, 209);
    const windows = await call('purchase/windows/close', { receipt: windowsReceipt('w-1', 'chips_99', true), sandbox: true });
    assert.equal(windows.goods[0].amount, '250000');
    assert.deepEqual(windows.paymentBar.thresholds.map((t) => t.progress), [100, 19, 0], '9.99 + 1.99 + 0.99 reach the first threshold');
    assert.deepEqual(windows.paymentBar.thresholds.map((t) => t.progressBefore), [100, 13, 0]);
    assert.equal(windows.paymentBar.thresholds[0].diff, '0');
    assert.deepEqual(windows.paymentBar.rewards, [{ currency: 'EUR', amount: 10, reward: { type: 'chips', amount: '500000' } }]);

    const collected = await call('payment-bar/reward/collect');
    assert.deepEqual(collected.goods, [{ type: 'chips', amount: '500000' }]);
    assert.equal((await call('payment-bar/reward/collect')).errors[0].code, 220);
    assert.deepEqual((await call('shop/v2/initData')).paymentBar.rewards, [], 'a collected threshold is listed no more');
});

test('each collect grants one reached threshold, in order, until none is left', async () => {
    await post('__sim/reset', {});
    const { call, user } = await player();
    for (const [id, product] of [['GPA.30', 'offer_1999_playstore'], ['GPA.31', 'offer_4999_playstore']]) {
        assert.equal((await call('purchase/playstore/close', playStoreReceipt(id, product))).status, 200);
    }
    const shop = await call('shop/v2/initData');
    assert.deepEqual(shop.paymentBar.rewards.map((r) => r.amount), [10, 25, 50]);
    assert.deepEqual(shop.paymentBar.thresholds.map((t) => t.progress), [100, 100, 100]);
    const granted = [];
    for (let i = 0; i < 3; ++i) {
        granted.push((await call('payment-bar/reward/collect')).goods[0].amount);
        assert.equal((await call('shop/v2/initData')).paymentBar.rewards.length, 2 - i);
    }
    assert.deepEqual(granted, ['500000', '1500000', '4000000']);
    assert.equal((await call('payment-bar/reward/collect')).errors[0].code, 220);
    assert.equal((await call('heartbeat')).user.wallet.chips, user.wallet.chips + 9000000 + 25000000 + 6000000);
});
