'use strict';

// The plus calendar: the heartbeat's entry, a new player's season, collects and purchases
// kept per player, the pushes of POST /__sim/plus-calendar, and both scenarios.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, connect } = sim;
const PATH = 'plus-calendar/calendar/';

test('the heartbeat runs the calendar with its theme and a new player gets the season', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-pc-1');
    const heartbeat = await call('heartbeat');
    const event = heartbeat.events.find((e) => e.event_type === 'plus-calendar');
    assert.deepEqual([event.slug, event.outputData.variant], ['plus-calendar-spring', 'default']);
    assert.equal(heartbeat.eventPlusLayer.showOnStart, false);
    const data = (await call(PATH + 'get')).data;
    assert.deepEqual(data.stages.map((s) => s.status), ['finished', 'missed', 'running', 'locked', 'locked', 'locked', 'locked']);
    assert.deepEqual(data.stages.map((s) => s.type).filter((t) => t === 'special-reward').length, 1);
    assert.deepEqual([data.plusEnabled, data.plusShopItems.length, data.stages[2].progress], [false, 2, 40]);
    assert.ok(Math.abs(data.stages[2].expireDiff - 4 * 3600) <= 2);
    assert.ok(data.expireLastGoal > Date.now() / 1000 + 2 * 86400);
    assert.equal(data.stages[1].jokerPrice, 10);
});

test('collects and purchases are kept, a refusal changes nothing', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-pc-2');
    assert.equal((await call(PATH + 'reward/collect', { number: 1 })).status, 200);
    assert.equal((await call(PATH + 'reward/collect', { number: 1 })).status, 400, 'collected once');
    assert.equal((await call(PATH + 'plus-reward/collect', { number: 1 })).status, 400, 'no pass');
    assert.equal((await call(PATH + 'reward/buy', { number: 2, price: 9 })).status, 400, 'the price is checked');
    assert.equal((await call(PATH + 'reward/buy', { number: 2, price: 10 })).status, 200);
    const data = (await call(PATH + 'get')).data;
    assert.deepEqual([data.stages[0].collectedRewardsFree, data.stages[1].status, data.stages[1].jokerPrice], [true, 'finished', 0]);
    assert.equal((await call(PATH + 'rewards/collect')).status, 200);
    assert.equal((await call(PATH + 'get')).data.stages[1].collectedRewardsFree, true);
    assert.equal((await call(PATH + 'unlock-all/buy', { price: 30 })).status, 400, 'no running gift stage');
    const booster = await call(PATH + 'booster/buy');
    assert.equal(booster.status, 400, 'fifteen jokers less ten are too few');
});

test('POST /__sim/plus-calendar changes the stage and pushes it', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-pc-3');
    await call(PATH + 'get');
    const { socket, messages } = await connect(user.id);
    try {
        await post('__sim/plus-calendar', { userId: user.id, event: 'stage-progress', number: 3, progress: 80 });
        await post('__sim/plus-calendar', { userId: user.id, event: 'plus-enabled' });
        await waitFor(() => messages.filter((m) => m.type === 'plus-calendar').length === 2);
        const pushed = messages.filter((m) => m.type === 'plus-calendar').map((m) => m.payload);
        assert.deepEqual(pushed, [{ event: 'stage-progress', number: 3, progress: 80 }, { event: 'plus-enabled' }]);
        const data = (await call(PATH + 'get')).data;
        assert.deepEqual([data.stages[2].progress, data.plusEnabled], [80, true]);
        const refused = await post('__sim/plus-calendar', { userId: user.id, event: 'stage-achieved' });
        assert.equal(refused.status, 400, 'a stage event needs its number');
    } finally {
        socket.close();
    }
});

test('the owed scenarios hold the pass with two free collections and fail the Plus collects', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'plus-calendar-owed' });
    const owed = await sim.player('d-pc-4');
    assert.deepEqual((await owed.call('heartbeat')).eventPlusLayer, { showOnStart: true, eventType: 'plus-calendar' });
    const data = (await owed.call(PATH + 'get')).data;
    assert.equal(data.plusEnabled, true);
    assert.deepEqual(data.stages.slice(0, 3).map((s) => [s.collectedRewardsFree, s.collectedRewardsPlus]), [[true, false], [true, false], [false, false]]);
    assert.equal((await owed.call(PATH + 'plus-reward/collect', { number: 1 })).status, 200);
    await post('__sim/scenario', { name: 'plus-calendar-collect-fails' });
    const failing = await sim.player('d-pc-5');
    assert.equal((await failing.call(PATH + 'plus-reward/collect', { number: 1 })).status, 500);
    assert.equal((await failing.call(PATH + 'rewards/collect')).status, 500);
    await post('__sim/scenario', { name: 'default' });
});
