'use strict';

// The level roadmap and level-ups: the road of a new player at level 12, a collect of a reached
// milestone (once), refusals, the level-up control's push, and the roadmap-fails scenario.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, exchange, connect } = sim;

test('the road, a collect once, and a level-up that pushes the popup\'s block', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-road-1');
    const road = (await call('road-to-vegas/get')).data;
    assert.deepEqual(road.milestones.map((m) => [m.level, m.items[0].slug, m.items[0].collected]),
        [[5, 'magic-wheel', true], [10, 'idle-slot', false], [15, 'trophy-shop', false],
            [20, 'extra-rudevavs', false], [30, 'fabulous-las-vegas', false]]);
    assert.deepEqual([road.countMilestones, road.userLevel, road.openRewards], [5, 12, false]);
    assert.equal((await call('road-to-vegas/collect', { milestoneLevel: 15 })).errors[0].code, 400);
    assert.equal((await call('road-to-vegas/collect', { milestoneLevel: 5 })).errors[0].code, 400);
    assert.equal((await call('road-to-vegas/collect', {})).errors[0].code, 400);

    const { socket, messages } = await connect(user.id);
    try {
        const raised = await post('__sim/level-up', { level: 15 });
        assert.deepEqual([raised.r.delivered, raised.r.level], [1, 15]);
        await waitFor(() => messages.length === 1);
        const pushed = messages[0];
        assert.deepEqual([pushed.type, pushed.payload.user.level, pushed.payload.user.maxLevel], ['payload', 15, false]);
        assert.deepEqual(pushed.payload.user.levelUp.cards.newCards.map((c) => [c.type, c.slug, c.amount]),
            [['Reward', 'chips', 250000], ['Feature', 'clubs', 0]]);
        assert.equal(pushed.payload.user.levelUp.newLevel, 15);
        assert.equal((await exchange('__sim/level-up', { level: 0 })).httpStatus, 400);
        await post('__sim/level-up', { level: 100, maxLevel: true });
        await waitFor(() => messages.length === 2);
        assert.deepEqual(messages[1].payload.user.levelUp.cards.newCards.map((c) => c.slug), ['chips', 'rudevavJoker']);
        assert.equal(messages[1].payload.user.maxLevel, true);
    } finally {
        socket.close();
    }
    assert.equal((await call('road-to-vegas/get')).data.openRewards, true);
    const collected = (await call('road-to-vegas/collect', { milestoneLevel: 15 })).data;
    assert.deepEqual(collected.milestones.map((m) => [m.level, m.items[0].collected]), [[15, true]]);
    assert.equal((await call('road-to-vegas/collect', { milestoneLevel: 15 })).errors[0].code, 400);
});

test('roadmap-fails answers every get with HTTP 500', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'roadmap-fails' });
    const { call } = await sim.player('d-road-2');
    const failed = await call('road-to-vegas/get');
    assert.equal(failed.status, 500);
    await post('__sim/scenario', { name: 'default' });
});
