'use strict';

// The community event: the heartbeat's entry, a new player's event, pay-ins against the
// calendar balance (refusals and the balance push), the broadcasts of POST /__sim/community
// up to a finished milestone, the collect, the failing pay-in scenario and the calendar's
// theme scenarios and switch.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, connect } = sim;
const EVENT = 'community-event/event/';

test('the heartbeat runs the event and a new player gets three milestones', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-ce-1');
    const entry = (await call('heartbeat')).events.find((e) => e.event_type === 'community-event');
    assert.equal(entry.slug, 'community-spring');
    const { data } = await call(`${EVENT}get`);
    const event = data.EventData;
    assert.deepEqual(event.Milestones.map((m) => m.RewardStages.map((s) => s.Stage)), [[1, 2, 3], [1, 2, 3], [1, 2, 3]]);
    assert.deepEqual([event.ActiveMilestone, event.UserRewardStage, event.PaySteps, event.MilestoneProgress], [1, 1, 10, 25]);
    assert.deepEqual(data.User, { Milestone: 1, PaidIn: 40, RewardStage: 1 });
    assert.deepEqual(data.UserRewards, []);
    assert.equal(event.Currency.Type, 'dbccurrency');
    assert.ok(event.Statistics.Users.DiligentYesterday.Name && event.Statistics.Users.DiligentLastHour.Name);
    const left = event.End - Date.now() / 1000;
    assert.ok(left > 2 * 86400 + 3 * 3600 && left < 2 * 86400 + 3 * 3600 + 60, String(left));
});

test('a pay-in takes the calendar currency and pushes the balance; bad ones change nothing', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-ce-2');
    await call('daily-bonus-calendar2/user/initial');
    const { socket, messages } = await connect(user.id);
    try {
        const { data } = await call(`${EVENT}participate`, { payIn: 70 });
        assert.deepEqual([data.User.PaidIn, data.EventData.UserRewardStage, data.EventData.AmountReached], [110, 2, 1320]);
        await waitFor(() => messages.some((m) => m.type === 'daily-bonus-calendar2'));
        assert.equal(messages.find((m) => m.type === 'daily-bonus-calendar2').payload.collectables.amount, 50);
        for (const payIn of [0, 15, 60, '10']) {
            assert.equal((await call(`${EVENT}participate`, { payIn })).status, 400, String(payIn));
        }
        assert.equal((await call(`${EVENT}get`)).data.User.PaidIn, 110);
    } finally {
        socket.close();
    }
});

test('other players\' pay-ins broadcast the progress, then the finished milestone, whose reward is collected once', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-ce-3');
    await call(`${EVENT}get`);
    const { socket, messages } = await connect(user.id);
    try {
        const progress = (await post('__sim/community', { paidIn: 1250 })).r;
        assert.deepEqual([progress.event, progress.progress], ['progress-update', 50]);
        const finished = (await post('__sim/community', { paidIn: 2500 })).r;
        assert.deepEqual([finished.event, finished.activeMilestone], ['milestone-finished', 2]);
        await waitFor(() => messages.length === 2);
        assert.deepEqual(messages.map((m) => [m.s, m.target, m.type, m.payload.event]),
            [['', 'broadcast', 'community-event', 'progress-update'], ['', 'broadcast', 'community-event', 'milestone-finished']]);
        assert.equal(messages[0].payload.progress, 50);
    } finally {
        socket.close();
    }
    const { data } = await call(`${EVENT}get`);
    assert.deepEqual([data.EventData.ActiveMilestone, data.User.PaidIn, data.EventData.MilestoneProgress], [2, 0, 0]);
    assert.deepEqual(data.UserRewards, [{ Milestone: 1, RewardStage: 1, RewardStatus: 'collectable' }]);
    const collected = (await call(`${EVENT}reward/collect`, { milestone: 1 })).data;
    assert.deepEqual(collected.UserRewards.map((r) => r.RewardStatus), ['collected']);
    assert.equal((await call(`${EVENT}reward/collect`, { milestone: 1 })).status, 400);
});

test('community-participate-fails refuses every pay-in with HTTP 500 and keeps the balance', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-ce-4');
    await post('__sim/scenario', { name: 'community-participate-fails' });
    try {
        assert.equal((await call(`${EVENT}participate`, { payIn: 10 })).status, 500);
        assert.equal((await call(`${EVENT}get`)).data.User.PaidIn, 40);
        assert.equal((await call('daily-bonus-calendar2/user/initial'))['daily-bonus-calendar'].data.collectables.amount, 120);
    } finally {
        await post('__sim/scenario', { name: 'default' });
    }
});

test('the theme scenarios and POST /__sim/dbc-variant name the calendar\'s variant', async () => {
    await post('__sim/reset', {});
    const variantOf = async (call) => (await call('heartbeat')).events.find((e) => e.event_type === 'daily-bonus-calendar2').outputData.variant;
    for (const variant of ['xmas2022', 'halloween', 'carnival', 'egypt']) {
        await post('__sim/scenario', { name: `dbc-${variant}` });
        const { call } = await sim.player(`d-ce-theme-${variant}`);
        assert.equal(await variantOf(call), variant);
    }
    await post('__sim/scenario', { name: 'default' });
    const { call, user } = await sim.player('d-ce-5');
    assert.equal(await variantOf(call), 'default');
    assert.deepEqual((await post('__sim/dbc-variant', { userId: user.id, variant: 'egypt' })).r.variant, 'egypt');
    assert.equal(await variantOf(call), 'egypt');
    assert.equal((await post('__sim/dbc-variant', { userId: user.id })).status, 400);
});
