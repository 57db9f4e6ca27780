'use strict';

// The golden slots: a new player's golden game and free-unlock item, a buy that books its game
// when the store purchase of its cart closes, the free unlock, refusals, and the games' artwork.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');

const sim = useSim();
const { post, get } = sim;

function playStoreReceipt(orderId, productId) {
    return { receipt: JSON.stringify({ orderId, productId, purchaseState: 0 }), signature: 'sig' };
}

test('every golden-slot path needs a session', async () => {
    await post('__sim/reset', {});
    for (const p of ['golden-slots/get', 'golden-slots/buy', 'golden-slots/useItem']) {
        const refused = await post(p, { deviceId: 'd', sessionId: 's-unknown' });
        assert.deepEqual([refused.status, refused.errors[0].code], [403, 6], p);
    }
});

test('a new player has one golden game, the purchase terms and a free-unlock item', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-1');
    const { data } = await call('golden-slots/get');
    assert.deepEqual(Object.keys(data.Slots), ['book-of-vantaro']);
    const slot = data.Slots['book-of-vantaro'];
    assert.equal(slot.expired - slot.started, 7 * 24 * 3600);
    assert.deepEqual([data.UnlockedDays, data.MobilePriceId, data.FreeUnlockItemAmount, data.CurrentFreeUnlockItem],
        [7, 499, 1, { DurationDays: 3 }]);
});

test('a buy opens a cart whose closed store purchase books the game', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-2');
    assert.equal((await call('golden-slots/buy', { slotSlug: 'no-such-game' })).status, 400);
    const bought = await call('golden-slots/buy', { slotSlug: 'lucky-sevens' });
    const cartId = bought.data.ShoppingCartId;
    assert.match(cartId, /^gs-/);
    assert.deepEqual(Object.keys((await call('golden-slots/get')).data.Slots), ['book-of-vantaro']);

    const open = await call('purchase/playstore/open', { product_id: 'offer_499_android', price: 499, currency: 'EUR', shopping_cart_id: cartId });
    assert.equal(open.status, 200);
    assert.equal((await call('purchase/playstore/close', playStoreReceipt('GPA.7', 'offer_499_android'))).status, 200);
    const slots = (await call('golden-slots/get')).data.Slots;
    assert.deepEqual(Object.keys(slots), ['book-of-vantaro', 'lucky-sevens']);
    assert.equal(slots['lucky-sevens'].expired - slots['lucky-sevens'].started, 7 * 24 * 3600);
});

test('the free-unlock item makes a game golden once', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-3');
    assert.equal((await call('golden-slots/useItem', { slotSlug: 'spin-city' })).status, 200);
    const { data } = await call('golden-slots/get');
    assert.equal(data.FreeUnlockItemAmount, 0);
    assert.equal(data.Slots['spin-city'].expired - data.Slots['spin-city'].started, 3 * 24 * 3600);
    assert.equal((await call('golden-slots/useItem', { slotSlug: 'lucky-sevens' })).errors[0].code, 409);
});

test('every catalogue game has its artwork on the CDN', async () => {
    const games = (await (await sim.player('d-4')).call('games/getAllGames')).getAllGames;
    for (const g of games) {
        for (const file of ['thumbnail.png', 'artwork-256x140.jpg', 'preview.png', 'bg.png']) {
            const picture = await get(`cdn/app_production/games-live/${g.slug}/${file}`);
            assert.equal(picture.httpStatus, 200, `${g.slug}/${file}`);
            assert.equal(picture.bytes.subarray(1, 4).toString(), 'PNG');
        }
    }
});
