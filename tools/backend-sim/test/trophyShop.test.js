'use strict';

// The trophy shop: the five items with their limits and end, a purchase that lowers the
// trophies and pushes "_user_premiumshop", the refusals, and the trophy credit control.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, exchange, connect } = sim;

test('five items, a purchase lowers the trophies and pushes the wallet; sold out and too dear fail', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-trophy-1');
    assert.equal((await call('premiumshop/userinit')).payload.wallet.amount, 1200);
    const list = (await call('premiumshop/items')).payload;
    assert.deepEqual(list.items.map((i) => [i.id, i.prize, i.maximum, i.bought]),
        [[1, 300, 2, 0], [2, 100, 0, 0], [3, 200, 3, 0], [4, 50, 0, 0], [5, 5000, 1, 0]]);
    const left = list.compositionEnd - Date.now();
    assert.ok(left > 0 && left <= ((2 * 24 + 3) * 3600 + 4 * 60 + 5) * 1000, String(left));

    const { socket, messages } = await connect(user.id);
    try {
        const bought = await call('premiumshop/bookItem', { itemId: 1 });
        assert.deepEqual([bought.payload.wallet.amount, bought.payload.boughtItem.id, bought.payload.boughtItem.bought], [900, 1, 1]);
        await waitFor(() => messages.length === 1);
        assert.deepEqual([messages[0].type, messages[0].payload.wallet.amount], ['premiumshop', 900]);
        assert.equal((await call('premiumshop/bookItem', { itemId: 1 })).payload.boughtItem.bought, 2);
        assert.equal((await call('premiumshop/bookItem', { itemId: 1 })).errors[0].code, 409);
        assert.equal((await call('premiumshop/bookItem', { itemId: 5 })).errors[0].code, 303);

        const credited = await post('__sim/trophies', { amount: 5000 });
        assert.deepEqual([credited.r.delivered, credited.r.trophies], [1, 5600]);
        await waitFor(() => messages.length === 3);
        assert.equal(messages[2].payload.wallet.amount, 5600);
        assert.equal((await exchange('__sim/trophies', { amount: 'x' })).httpStatus, 400);
    } finally {
        socket.close();
    }
});
