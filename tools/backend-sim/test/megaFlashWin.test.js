'use strict';

// The mega flash win: the heartbeat's running event, the flash games of the catalogue, the
// event state of a new player, unlocks of one game and of the bundle paid with jokers, and
// the refusals.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');

const sim = useSim();
const { post } = sim;

test('every flash-win path needs a session', async () => {
    await post('__sim/reset', {});
    for (const p of ['flash-wins/event/get', 'flash-wins/event/unlock/slot', 'flash-wins/event/unlock/bundle']) {
        const refused = await post(p, { deviceId: 'd', sessionId: 's-unknown', paymentType: 'joker' });
        assert.deepEqual([refused.status, refused.errors[0].code], [403, 6], p);
    }
});

test('the heartbeat runs the event and the catalogue has its flash games', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-1');
    const beat = await call('heartbeat');
    const event = beat.events.find((e) => e.event_type === 'mega-flash-win');
    assert.ok(event);
    const games = (await call('games/getAllGames')).getAllGames;
    const flash = games.filter((g) => g.categories.includes('flash')).map((g) => g.slug);
    assert.deepEqual(flash, ['lightning-bolt', 'thunder-queen']);
    assert.deepEqual((await call('games/lobbyClusters')).lobbyClusters.flash, flash);

    const { data } = await call('flash-wins/event/get');
    assert.deepEqual(Object.keys(data.AvailableSlots), flash);
    assert.deepEqual(data.AvailableSlots['lightning-bolt'], { Day: { Joker: 3 }, Week: { Joker: 8 } });
    assert.deepEqual([data.Status, data.UnlockedSlots, data.BundleCosts, data.HasBundle], [0, [], { Joker: 12 }, false]);
    assert.deepEqual([data.started, data.expired], [Number(event.start), event.end]);
});

test('a day unlock takes the jokers and lists the game until the day is over', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-2');
    const before = Date.now();
    const { data } = await call('flash-wins/event/unlock/slot', { slug: 'lightning-bolt', unlockPeriod: 'day', paymentType: 'joker' });
    assert.equal(data.UnlockedSlots.length, 1);
    const [slot] = data.UnlockedSlots;
    assert.deepEqual([slot.Slug, slot.UnlockPeriod], ['lightning-bolt', 'day']);
    assert.ok(slot.expired - before >= 24 * 3600 * 1000 - 1000 && slot.expired - slot.started <= 24 * 3600 * 1000);
    assert.equal((await call('heartbeat')).user.rudevavJoker, user.rudevavJoker - 3);
    assert.deepEqual((await call('flash-wins/event/get')).data.UnlockedSlots, data.UnlockedSlots);
});

test('the bundle unlocks every flash game until the event ends', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-3');
    const { data } = await call('flash-wins/event/unlock/bundle', { paymentType: 'joker' });
    assert.deepEqual(data.UnlockedSlots.map((s) => s.Slug), ['lightning-bolt', 'thunder-queen']);
    assert.ok(data.UnlockedSlots.every((s) => s.expired === data.expired * 1000));
    assert.equal(data.HasBundle, true);
    assert.equal((await call('heartbeat')).user.rudevavJoker, user.rudevavJoker - 12);
});

test('refusals: unknown game or period, chips, too few jokers', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-4');
    const slot = (fields) => call('flash-wins/event/unlock/slot', { slug: 'lightning-bolt', unlockPeriod: 'week', paymentType: 'joker', ...fields });
    assert.equal((await slot({ slug: 'lucky-sevens' })).errors[0].code, 404);
    assert.equal((await slot({ unlockPeriod: 'year' })).errors[0].code, 400);
    assert.equal((await slot({ paymentType: 'chips' })).errors[0].code, 400);
    assert.equal((await slot({})).status, 200);
    // 15 jokers - 8 = 7: a second week costs 8.
    assert.equal((await slot({ slug: 'thunder-queen' })).errors[0].code, 303);
    assert.deepEqual((await call('flash-wins/event/get')).data.UnlockedSlots.map((s) => s.Slug), ['lightning-bolt']);
});
