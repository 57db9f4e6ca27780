'use strict';

// Loyalty and special spins: the heartbeat's loyalty blocks, the nine tiers, the tier control
// and its push, the gift of the scenario "loyalty-gift" until claimed, the open spins, a booked
// grant and the reload push.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim(['--example-broadcast-ms', '0']);
const { post, connect } = sim;

test('the heartbeat carries tier 1 with its offer, and the tier control pushes a new tier', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-loyalty-1');
    const beat = await call('heartbeat');
    assert.equal(beat.loyalty.level, 1);
    assert.equal(beat.loyalty.currentPoints, 250);
    assert.deepEqual([beat.loyalty.monthlyPoints, beat.loyalty.monthlyGoalPoints], [120, 1000]);
    assert.equal(beat.loyaltyOffer.slug, 'offer499');
    assert.deepEqual(beat.loyaltyLayers.map((l) => l.type), ['montly-offer']);
    const tiers = (await call('loyalty/allDetails')).LoyaltyData;
    assert.equal(tiers.length, 9);
    assert.equal(tiers[2].bonus_purchase, 0.15);
    const { socket, messages } = await connect(user.id);
    try {
        const sent = await post('__sim/loyalty-level', { level: 2 });
        assert.equal(sent.r.delivered, 1);
        await waitFor(() => messages.some((m) => m.type === 'loyalty'));
        const pushed = messages.find((m) => m.type === 'loyalty');
        assert.deepEqual([pushed.s, pushed.target, pushed.payload], ['suite', 'user', { level: 2 }]);
        assert.equal((await call('heartbeat')).loyalty.level, 2);
        assert.equal((await post('__sim/loyalty-level', { level: 'x' })).status, 400);
    } finally {
        socket.close();
    }
});

test('the gift layer stays until it is claimed, and a claim credits its chips once', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'loyalty-gift' });
    const { call } = await sim.player('d-loyalty-2');
    const first = await call('heartbeat');
    const gift = first.loyaltyLayers.find((l) => l.type === 'monthly-surprise');
    assert.equal(gift.data.details.items.length, 2);
    const claimed = await call('loyalty/claimSurprise');
    assert.equal(claimed.status, 200);
    assert.equal(claimed.chips, first.user.wallet.chips + 100000);
    assert.equal((await call('loyalty/claimSurprise')).status, 400);
    const after = await call('heartbeat');
    assert.deepEqual(after.loyaltyLayers.map((l) => l.type), ['montly-offer']);
    await post('__sim/scenario', { name: 'default' });
});

test('the open spins, a booked grant and the reload push', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-spins-1');
    const open = (await call('freespins/get')).freespins;
    assert.deepEqual(Object.values(open).map((g) => [g.value, g.variant, g.amount]),
        [['free-falls', 'spins', 5], ['book-of-vantaro', 'special-spins', 3]]);
    const { socket, messages } = await connect(user.id);
    try {
        const booked = await post('__sim/freespins', { gameSlug: 'lucky-sevens', variant: 'spins', amount: 4 });
        assert.equal(booked.r.delivered, 1);
        await waitFor(() => messages.some((m) => m.type === 'freespins-booked'));
        const payload = messages.find((m) => m.type === 'freespins-booked').payload;
        assert.deepEqual(Object.values(payload).map((g) => [g.value, g.amount]), [['lucky-sevens', 4]]);
        assert.equal(Object.keys((await call('freespins/get')).freespins).length, 3);
        await post('__sim/freespins', { reload: true });
        await waitFor(() => messages.some((m) => m.type === 'freespins-reload'));
        assert.equal((await post('__sim/freespins', { gameSlug: 'x' })).status, 400);
    } finally {
        socket.close();
    }
});
