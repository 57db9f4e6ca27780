'use strict';

// The task chest: a new player's three tasks, progress by rounds and videos with a push each,
// the lock and the claim (jokers only while locked), re-rolls (free, then for jokers), the red
// chest, the gold-chest purchase, the push control and "chest-increase-fails".

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, connect } = sim;

async function fresh() {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'default' });
}

function playStoreReceipt(orderId, productId) {
    const purchase = { orderId, packageName: 'com.example.vantaro', productId, purchaseTime: 1700000000000, purchaseState: 0 };
    return { receipt: JSON.stringify(purchase), signature: 'c2lnbmF0dXJl' };
}

test('a new player has three tasks, joker prices, an offer and an unfinished tutorial once', async () => {
    await fresh();
    const { call } = await sim.player('d-chest-1');
    const first = (await call('treasurehunt/tasks')).treasureHunt;
    const { chest } = first.user;
    assert.deepEqual(chest.tasks.map((t) => t.type), ['make-spins', 'watch-video', 'collect-symbols']);
    assert.equal(chest.tasks[0].options.minBet, null);
    assert.equal(chest.tasks[1].options, undefined);
    assert.equal(chest.tasks[2].options.symbolName, 'Golden Bell');
    assert.deepEqual([chest.isUpgraded, chest.lockedUntil, chest.progress], [0, 0, 0]);
    assert.deepEqual(first.jokerPrices, { taskReroll: 3, chestClaim: 5 });
    assert.deepEqual([first.realMoneyUpgrade.price.priceCents, first.realMoneyUpgrade.shopItem], [499, 'fortunachest-gold']);
    assert.equal(first.chestSequence.finished, false);
    assert.equal((await call('treasurehunt/tasks')).treasureHunt.chestSequence.finished, true);
    const beat = await call('heartbeat');
    assert.equal(beat.featureList.fortunachest.unlockLevel, 1);
});

test('rounds and a video finish the tasks, each pushed; the complete chest locks and claims', async () => {
    await fresh();
    const { call, user } = await sim.player('d-chest-2');
    await call('treasurehunt/tasks');
    const { socket, messages } = await connect(user.id);
    try {
        await call('play', { gameId: '5f1a0c01', minBet: 500, defaultBet: 500 });
        for (let i = 0; i < 10; ++i) {
            await post('__sim/round', { userId: user.id, win: 0 });
        }
        await call('video/book');
        const pushes = () => messages.filter((m) => m.type === 'treasureHunt');
        await waitFor(() => pushes().length === 11);
        const last = pushes()[10];
        assert.deepEqual([last.s, last.target], ['unknown', 'user']);
        const { chest } = last.payload.user;
        assert.deepEqual(chest.tasks.map((t) => t.state), [1, 1, 1]);
        assert.equal(pushes()[0].payload.user.chest.tasks[0].progress, 10);
        assert.ok(chest.lockedUntil > Date.now() / 1000 + 50);
        assert.equal((await call('treasurehunt/claimChest', { joker: false })).errors[0].message, 'The chest is locked');
        const claimed = await call('treasurehunt/claimChest', { joker: true });
        assert.deepEqual(claimed.treasureHunt.rewards, [{ type: 'chips', amount: '250000' }, { type: 'rudevavJoker', amount: '2' }]);
        const next = (await call('treasurehunt/tasks')).treasureHunt.user.chest;
        assert.notEqual(next.id, chest.id);
        assert.deepEqual(next.tasks.map((t) => t.state), [0, 0, 0]);
        assert.equal((await call('treasurehunt/claimChest', { joker: false })).errors[0].message, 'The chest is not complete');
    } finally {
        socket.close();
    }
});

test('the gift box\'s video reward finishes the video task too', async () => {
    await fresh();
    const { call } = await sim.player('d-chest-7');
    await call('treasurehunt/tasks');
    assert.equal((await call('video/bookRandom', { provider: 'rewarded-video' })).status, 200);
    const { chest } = (await call('treasurehunt/tasks')).treasureHunt.user;
    assert.deepEqual(chest.tasks.map((t) => t.state), [0, 1, 0]);
});

test('a re-roll is free once, then costs jokers; a finished task stays', async () => {
    await fresh();
    const { call } = await sim.player('d-chest-3');
    const { chest } = (await call('treasurehunt/tasks')).treasureHunt.user;
    const free = (await call('treasurehunt/rerollTask', { taskId: chest.tasks[0].id })).treasureHunt.user.chest;
    assert.deepEqual(free.tasks.map((t) => t.type), ['make-spins', 'watch-video', 'collect-symbols']);
    assert.equal(free.tasks[0].options.minBet, 5000);
    assert.ok(free.canChangeTaskAfter > Date.now() / 1000);
    assert.equal((await call('treasurehunt/rerollTask', { taskId: free.tasks[0].id })).status, 400);
    const paid = (await call('treasurehunt/rerollTask', { taskId: free.tasks[0].id, joker: true })).treasureHunt.user.chest;
    assert.equal(paid.tasks[0].type, 'spin-wheel');
    assert.equal(paid.tasks[0].options.gameSlug, 'lucky-sevens');
    await post('__sim/task-chest', { finished: 1 });
    assert.equal((await call('treasurehunt/rerollTask', { taskId: paid.tasks[0].id, joker: true })).status, 400);
});

test('the red chest costs a joker and answers at the top level; the gold offer turns it gold', async () => {
    await fresh();
    const { call, user } = await sim.player('d-chest-4');
    await call('treasurehunt/tasks');
    const red = await call('treasurehunt/rewardIncrease');
    assert.equal(red.treasureHunt, undefined);
    assert.equal(red.user.chest.isUpgraded, 1);
    assert.equal((await call('treasurehunt/rewardIncrease')).status, 400);
    const { socket, messages } = await connect(user.id);
    try {
        await call('purchase/playstore/open', { product_id: 'offer_499', price: 499, currency: 'EUR', shop_item_slug: 'fortunachest-gold' });
        assert.equal((await call('purchase/playstore/close', playStoreReceipt('GPA.chest', 'offer_499'))).status, 200);
        await waitFor(() => messages.some((m) => m.type === 'treasureHunt'));
        assert.equal(messages.find((m) => m.type === 'treasureHunt').payload.user.chest.isUpgraded, 2);
    } finally {
        socket.close();
    }
});

test('the push control locks the chest; chest-increase-fails fails the increase only', async () => {
    await fresh();
    const { call, user } = await sim.player('d-chest-5');
    await call('treasurehunt/tasks');
    const { r } = await post('__sim/task-chest', { finished: 3, lockedSeconds: 5, userId: user.id });
    assert.equal(r.userId, user.id);
    assert.deepEqual(r.chest.tasks.map((t) => t.state), [1, 1, 1]);
    assert.ok(r.chest.lockedUntil <= Date.now() / 1000 + 5);
    assert.notEqual((await post('__sim/task-chest', { finished: 4 })).status, 200);
    await post('__sim/scenario', { name: 'chest-increase-fails' });
    assert.equal((await sim.exchange('treasurehunt/rewardIncrease', {})).httpStatus, 500);
    assert.equal((await call('treasurehunt/tasks')).treasureHunt.user.chest.isUpgraded, 0);
});

test('chest-ready gives a new player a finished chest locked for a few seconds', async () => {
    await fresh();
    await post('__sim/scenario', { name: 'chest-ready' });
    const { call } = await sim.player('d-chest-6');
    const { chest } = (await call('treasurehunt/tasks')).treasureHunt.user;
    assert.deepEqual(chest.tasks.map((t) => t.state), [1, 1, 1]);
    const left = chest.lockedUntil - Date.now() / 1000;
    assert.ok(left > 3 && left <= 5, String(left));
});
