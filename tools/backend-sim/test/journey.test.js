'use strict';

// The journey: a new player without one, the three maps with their packs, a free start and its
// nodes, rounds that move the running node's tasks and push them, the control, collections,
// the joker skip, the joker and money maps, and the failure scenario.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor, unzip } = require('./harness');
const { GAMES } = require('../lib/games');

const sim = useSim();
const { post, exchange } = sim;

function receipt(orderId, productId) {
    const purchase = { orderId, packageName: 'com.example.vantaro', productId, purchaseTime: 1700000000000, purchaseState: 0 };
    return { receipt: JSON.stringify(purchase), signature: 'c2lnbmF0dXJl' };
}

function journeyPushes(messages, event) {
    return messages.filter((m) => m.type === 'journey3' && m.payload.event === event);
}

test('a new player has no journey and three maps: free, joker and one sold at price point 499, each with its pack', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-journey-1');
    const status = (await call('journey3/journey/get-v2')).Data;
    assert.deepEqual([status.Status, status.Map, status.Nodes], [4, '', []]);
    const maps = (await call('journey3/map-selector/get')).Data.Maps;
    assert.deepEqual(maps.map((m) => [m.Slug, m.Status, m.JokerPrice, m.ShopItem?.MobileUsdPrice ?? null]), [
        ['forest-trail', 0, 0, null],
        ['desert-run', 1, 50, null],
        ['ocean-voyage', 1, 0, 499],
    ]);
    for (const map of maps) {
        // '' is the folder a development run asks for.
        const pack = await sim.get(`cdn/app_production/dlc/1-0-0//rudevavjourney/${map.Slug}`);
        assert.equal(pack.httpStatus, 200, map.Slug);
        const manifest = JSON.parse(unzip(pack.bytes).get('manifest.json'));
        assert.deepEqual(manifest.entries.map((e) => [e.address, e.type]), ['bg', 'map', 'thumbnail', 'map_prefab'].map(
            (name, i) => [`rudevavjourney/${map.Slug}/${name}`, i < 3 ? 'Sprite' : 'Json']));
    }
});

test('a free start runs eight nodes: game nodes on catalogue games, a milestone and the final chest', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-journey-2');
    assert.equal((await call('journey3/map-selector/select', { map: 'forest-trail', price: 0 })).status, 200);
    const status = (await call('journey3/journey/get-v2')).Data;
    assert.deepEqual([status.Status, status.Map, status.StarsTotal, status.StarsCollected], [2, 'forest-trail', 12, 0]);
    assert.deepEqual(status.Nodes.map((n) => [n.slug, n.type, n.status]), [
        [1, 'task-game', 2], [2, 'task-game', 0], [3, 'task-game', 0], [4, 'reward-milestone', 0],
        [5, 'task-game', 0], [6, 'task-game', 0], [7, 'task-game', 0], [8, 'reward-final', 0],
    ]);
    const slugs = new Set(GAMES.map((g) => g.slug));
    assert.ok(status.Nodes.filter((n) => n.type === 'task-game').every((n) => slugs.has(n.game)));
    assert.ok(status.Expired > status.Started);
    assert.equal((await call('journey3/map-selector/get')).Data.Maps[0].Status, 2, 'the running map is current');
});

test('rounds of the running node\'s game push its progress and the achievement; the collect answers the status', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-journey-3');
    await call('journey3/map-selector/select', { map: 'forest-trail', price: 0 });
    const node = (await call('journey3/journey/get-v2')).Data.Nodes[0];
    const game = GAMES.find((g) => g.slug === node.game);
    const { socket, messages } = await sim.connect(user.id);
    try {
        await call('play', { gameId: game.id, minBet: 500, defaultBet: 500 });
        for (let i = 0; i < 10; ++i) {
            await post('__sim/round', { userId: user.id, win: 0 });
        }
        await waitFor(() => journeyPushes(messages, 'task-achieved').length === 1);
        const progress = journeyPushes(messages, 'task-progress').map((m) => m.payload.nodes[0].tasks[0]);
        assert.deepEqual(progress.map((t) => t.progress), [10, 20, 30, 40, 50, 60, 70, 80, 90, 100]);
        assert.deepEqual(journeyPushes(messages, 'task-achieved')[0].payload.nodes[0].tasks.map((t) => t.id), [11]);
        const tasks = (await call('journey3/node/tasks/get', { slug: 1 })).data;
        assert.deepEqual(tasks.map((t) => [t.id, t.status]), [[11, 1], [12, 0]]);
        const collected = await call('journey3/node/task/collect', { slug: 1, taskId: 11 });
        assert.deepEqual([collected.Data.StarsCollected, collected.Data.StarsAchieved], [1, 0]);
        assert.equal((await call('journey3/node/task/collect', { slug: 1, taskId: 11 })).status, 400, 'once');
    } finally {
        socket.close();
    }
});

test('the control pushes a task\'s progress at will; a joker skip costs 10 jokers and refuses without them', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-journey-4');
    await call('journey3/map-selector/select', { map: 'forest-trail', price: 0 });
    const { socket, messages } = await sim.connect(user.id);
    try {
        const pushed = await post('__sim/journey', { taskId: 12, progress: 40 });
        assert.deepEqual([pushed.r.moved, pushed.r.achieved], [[12], []]);
        await waitFor(() => journeyPushes(messages, 'task-progress').length === 1);
        assert.deepEqual(journeyPushes(messages, 'task-progress')[0].payload.nodes[0].tasks, [{ id: 12, progress: 40 }]);
        assert.equal((await exchange('__sim/journey', { taskId: 99, progress: 1 })).httpStatus, 400);
    } finally {
        socket.close();
    }
    const finished = await call('journey3/node/task/finish', { slug: 1, taskId: 11 });
    assert.deepEqual(finished.data.map((t) => t.status), [1, 0]);
    assert.equal((await call('heartbeat')).user.rudevavJoker, 5);
    assert.equal((await call('journey3/node/task/finish', { slug: 1, taskId: 12 })).status, 400, '5 jokers are too few');
});

test('the milestone opens with six collected stars; the final node ends the journey', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-journey-5');
    await call('journey3/map-selector/select', { map: 'forest-trail', price: 0 });
    assert.equal((await call('journey3/node/reward/collect', { slug: 4 })).status, 400, 'still locked');
    for (const slug of [1, 2, 3, 5, 6, 7]) {
        for (const taskId of [slug * 10 + 1, slug * 10 + 2]) {
            await post('__sim/journey', { taskId, progress: 100 });
            assert.equal((await call('journey3/node/task/collect', { slug, taskId })).status, 200, `${taskId}`);
        }
        if (slug === 3) {
            const milestone = (await call('journey3/journey/get-v2')).Data.Nodes[3];
            assert.equal(milestone.status, 2);
            assert.equal((await call('journey3/node/reward/collect', { slug: 4 })).status, 200);
        }
    }
    assert.equal((await call('journey3/node/reward/collect', { slug: 8 })).status, 200);
    assert.equal((await call('journey3/journey/get-v2')).Data.Status, 4);
});

test('a joker map takes its price; a money map is bought through a cart whose store close starts it', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-journey-6');
    assert.equal((await call('journey3/map-selector/select', { map: 'desert-run', price: 50 })).status, 400, '15 jokers');
    assert.equal((await call('journey3/map-selector/select', { map: 'ocean-voyage', price: 0 })).status, 400, 'sold in the store');
    const bought = await call('journey3/map-selector/buy', { map: 'ocean-voyage' });
    const cart = bought.Data.ShoppingCartId;
    assert.match(cart, /^journey-cart-/);
    assert.equal((await call('journey3/map-selector/buy', { map: 'forest-trail' })).status, 400);
    await call('purchase/playstore/open', { product_id: 'offer_499_playstore', price: 499, currency: 'EUR', shopping_cart_id: cart });
    assert.equal((await call('purchase/playstore/close', receipt('GPA.journey-1', 'offer_499_playstore'))).status, 200);
    const status = (await call('journey3/journey/get-v2')).Data;
    assert.deepEqual([status.Status, status.Map], [2, 'ocean-voyage']);
});

test('the scenario journey-select-fails answers every map selection with HTTP 500', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'journey-select-fails' });
    const { sessionId } = await sim.player('d-journey-7');
    const answer = await exchange('journey3/map-selector/select', { deviceId: 'd-journey-7', sessionId, map: 'forest-trail', price: 0 });
    assert.equal(answer.httpStatus, 500);
    await post('__sim/scenario', { name: 'default' });
});
