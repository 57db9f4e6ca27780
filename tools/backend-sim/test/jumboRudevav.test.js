'use strict';

// The jumbo path: a cart for a game's package, its store purchase's close activating the
// player's record and pushing it without the shop item, the sessions carrying the record,
// refusals, and rounds counting the spins down.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, connect } = sim;

function playStoreReceipt(orderId, productId) {
    return { receipt: JSON.stringify({ orderId, productId, purchaseState: 0 }), signature: 'sig' };
}

const jumboPushes = (messages) => messages.filter((m) => m.type === 'jumbo-rudevav').map((m) => m.payload);

async function buy(call, gameSlug, orderId) {
    const cart = await call('games/buyJumboRudevavSpins', { gameSlug });
    assert.equal(cart.status, 200);
    const cartId = cart.Data.ShoppingCartId;
    assert.match(cartId, /^jc-/);
    const open = await call('purchase/playstore/open', { product_id: 'offer_299_playstore', price: 299, currency: 'EUR', shopping_cart_id: cartId });
    assert.equal(open.status, 200);
    assert.equal((await call('purchase/playstore/close', playStoreReceipt(orderId, 'offer_299_playstore'))).status, 200);
}

test('the closed purchase of a jumbo cart activates the record and pushes it without the shop item', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-jumbo-1');
    const { socket, messages } = await connect(user.id);
    try {
        const before = (await call('play', { gameId: '5f1a0c10' })).gameSession.rudevavs[0].jumbo;
        assert.deepEqual([before.remaining_spins, before.activated, before.config.shopItem.mobileUsdPrice], [0, false, 299]);

        await buy(call, 'jumbo-gold', 'GPA.J1');
        await waitFor(() => jumboPushes(messages).length === 1);
        assert.deepEqual(jumboPushes(messages)[0], {
            total_spins: 10, remaining_spins: 10, Activated: true, Expired: false, game: 'jumbo-gold', config: { Spins: 10 },
        });
        // The player's sessions carry the activated record with its shop item.
        const after = (await call('play', { gameId: '5f1a0c10' })).gameSession.rudevavs[0].jumbo;
        assert.deepEqual([after.remaining_spins, after.Activated, after.config.shopItem.slug], [10, true, 'jumbo-gold-pass']);

        // A store purchase without a jumbo cart changes no record.
        await call('purchase/playstore/open', { product_id: 'offer_299_playstore', price: 299, currency: 'EUR' });
        await call('purchase/playstore/close', playStoreReceipt('GPA.J2', 'offer_299_playstore'));
        assert.equal(jumboPushes(messages).length, 1);
    } finally {
        socket.close();
    }
});

test('a cart needs a session and a game with a jumbo rudevav', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-jumbo-2');
    const cases = [
        [{ gameSlug: 'lucky-sevens' }, 404],
        [{ gameSlug: '' }, 400],
        [{ gameSlug: 7 }, 400],
        [{}, 400],
    ];
    for (const [body, status] of cases) {
        assert.equal((await call('games/buyJumboRudevavSpins', body)).status, status, JSON.stringify(body));
    }
    const refused = await post('games/buyJumboRudevavSpins', { deviceId: 'd', sessionId: 's-unknown', gameSlug: 'jumbo-gold' });
    assert.equal(refused.status, 403);
});

test('rounds of a jumbo game count the spins down and push the record', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-jumbo-3');
    const { socket, messages } = await connect(user.id);
    try {
        await call('play', { gameId: '5f1a0c10', minBet: 100, defaultBet: 100 });
        // Nothing to spend before a purchase.
        assert.equal((await post('__sim/round', { userId: user.id })).r.jumboSpinsLeft, null);
        await buy(call, 'jumbo-gold', 'GPA.J3');
        for (const left of [9, 8]) {
            assert.equal((await post('__sim/round', { userId: user.id })).r.jumboSpinsLeft, left);
        }
        await waitFor(() => jumboPushes(messages).length === 3);
        assert.deepEqual(jumboPushes(messages).map((p) => p.remaining_spins), [10, 9, 8]);
        assert.equal(jumboPushes(messages)[2].config.shopItem, undefined);
    } finally {
        socket.close();
    }
});
