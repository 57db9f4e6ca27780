'use strict';

// The daily bonus calendar: the heartbeat's entry, a new player's tree with "winners" written
// as [], a door purchase, a talent by its price type, the balance push of POST
// /__sim/dbc-currency and after a payment, and both scenarios.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, connect } = sim;
const TREE = 'daily-bonus-calendar';

test('the heartbeat runs the calendar with its theme and a new player gets the whole tree', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-dbc-1');
    const event = (await call('heartbeat')).events.find((e) => e.event_type === 'daily-bonus-calendar2');
    assert.deepEqual([event.slug, event.outputData.variant], ['dbc-spring', 'default']);
    const data = (await call('daily-bonus-calendar2/user/initial'))[TREE].data;
    assert.equal(data.calendar.rewards.length, 24);
    assert.equal(data.calendar.rewards.filter((d) => d.bought).length, 4);
    assert.deepEqual([data.collectables.amount, data.plus.bought, data.plus.shopItems.length], [120, false, 2]);
    assert.deepEqual(data.winners, []);
    assert.deepEqual(data.broadcasts.map((b) => b.session_status), ['upcoming', 'finished']);
    assert.deepEqual(Object.keys(data.talents.talents), ['production', 'storage', 'collection']);
    assert.equal(Object.keys(data.talents.conf['production-speed-1']).length, 3);
    assert.equal(Math.floor((Date.now() / 1000 - data.secondary.collectionBaseAt) * data.secondary.amountPerSecond), 3);
});

test('a door and a talent are bought with the calendar currency, a refusal changes nothing', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-dbc-2');
    const after = (await call('daily-bonus-calendar2/user/day-reward/collect', { day: 4 }))[TREE].data;
    assert.deepEqual([after.calendar.rewards[4].bought, after.collectables.amount], [true, 70]);
    const locked = await call('daily-bonus-calendar2/user/day-reward/collect', { day: 9 });
    assert.equal(locked.status, 400);
    const talent = (await call('daily-bonus-calendar2/user/talent/buy/dbc-currency', { talentName: 'production-speed-1' }))[TREE].data;
    assert.deepEqual([talent.currentLevel, talent.maxLevel], [1, 3]);
    const wrong = await call('daily-bonus-calendar2/user/talent/buy/dbc-currency', { talentName: 'storekeeper-1' });
    assert.equal(wrong.status, 400, 'a joker talent is not sold for calendar currency');
    const again = (await call('daily-bonus-calendar2/user/initial'))[TREE].data;
    assert.equal(again.collectables.amount, 20);
});

test('POST /__sim/dbc-currency pushes the new balance', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-dbc-3');
    await call('daily-bonus-calendar2/user/initial');
    const { socket, messages } = await connect(user.id);
    try {
        const added = (await post('__sim/dbc-currency', { userId: user.id, amount: 50 })).r;
        assert.equal(added.currency, 170);
        await waitFor(() => messages.some((m) => m.type === 'daily-bonus-calendar2'));
        const pushed = messages.find((m) => m.type === 'daily-bonus-calendar2');
        assert.deepEqual([pushed.s, pushed.target, pushed.payload.collectables.amount], ['', 'user', 170]);
    } finally {
        socket.close();
    }
});

test('the scenarios leave out the variant and fail the initial read', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'dbc-no-variant' });
    const plain = await sim.player('d-dbc-4');
    const event = (await plain.call('heartbeat')).events.find((e) => e.event_type === 'daily-bonus-calendar2');
    assert.equal(event.outputData.variant, undefined);
    await post('__sim/scenario', { name: 'dbc-fails' });
    const failed = await plain.call('daily-bonus-calendar2/user/initial');
    assert.equal(failed.status, 500);
    await post('__sim/scenario', { name: 'default' });
});
