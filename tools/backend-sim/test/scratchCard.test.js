'use strict';

// The scratch card: the scenario's chips card moving NEW -> REVEAL1 -> REVEAL2 -> COLLECTABLE
// -> COLLECTED with its payout and the heartbeat's switch, the joker card of the control, and
// the two shops.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');
const { SALE, DELUXE, TRIPLE } = require('../lib/scratchCard');

const sim = useSim();
const { post } = sim;

test('the scenario\'s card is revealed tile by tile and collected with the triple bonus', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'scratch-card' });
    const { call, user } = await sim.player('d-sc-1');
    await post('__sim/scenario', { name: 'default' });
    assert.equal((await call('heartbeat')).matchThree.active, true);
    const card = (await call('match-three/get')).matchThreeCard;
    assert.equal(card.status, 'NEW');
    assert.equal(card.fields.length, 9);
    const states = [];
    for (const field of [0, 1, 2]) {
        states.push((await call('match-three/reveal', { field })).matchThreeCard.status);
    }
    assert.deepEqual(states, ['REVEAL1', 'REVEAL2', 'COLLECTABLE']);
    assert.equal((await call('match-three/reveal', { field: 3 })).status, 400);
    const collected = (await call('match-three/collect')).matchThreeCard;
    assert.equal(collected.status, 'COLLECTED');
    assert.equal(collected.firstPriceChips, TRIPLE['symbol-horseshoe']);
    const after = await call('heartbeat');
    assert.equal(after.matchThree.active, false);
    assert.equal(after.user.wallet.chips, user.wallet.chips + 500 + 1000 + 1500 + TRIPLE['symbol-horseshoe']);
});

test('the control gives a joker card; the shops sell for jokers and chips', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-sc-2');
    assert.equal((await call('heartbeat')).matchThree.active, false);
    assert.equal((await call('match-three/get')).matchThreeCard, null);
    await post('__sim/scratch-card', { variant: 'joker' });
    const card = (await call('match-three/get')).matchThreeCard;
    assert.equal(card.type, 'joker');
    assert.ok(card.fields.every((f) => f.chips === 0 && f.jokers > 0));
    assert.deepEqual((await call('match-three-sale/get')).Data.shopItems, SALE);
    assert.equal((await call('match-three-sale/buy', { itemId: SALE[0].itemId })).status, 200);
    assert.equal((await call('heartbeat')).user.rudevavJoker, user.rudevavJoker - SALE[0].JokerPrice);
    assert.equal((await call('match-three/get')).matchThreeCard.type, 'chips');
    assert.deepEqual((await call('match-three-deluxe/get')).Data.shopItems, DELUXE);
    assert.equal((await call('match-three-deluxe/buy', { itemId: DELUXE[1].itemId })).status, 200);
    assert.equal((await call('match-three/get')).matchThreeCard.type, 'deluxe-joker');
    assert.equal((await call('match-three-sale/buy', { itemId: 'nope' })).status, 400);
});
