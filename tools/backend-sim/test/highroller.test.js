'use strict';

// The high-roller status: the heartbeat's block of a new player and of the scenario
// "highroller", its control, the gift that opens a minute after it was asked for and collects
// once into the wallet, and the offers, one per type.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');

const sim = useSim();
const { post } = sim;

test('the high-roller paths need a session', async () => {
    await post('__sim/reset', {});
    for (const p of ['highroller/gifts', 'highroller/collect', 'highroller/offers', 'highroller/reset']) {
        const refused = await post(p, { deviceId: 'd', sessionId: 's-unknown' });
        assert.deepEqual([refused.status, refused.errors[0].code], [403, 6], p);
    }
});

test('a new player is no high roller; the control changes the next heartbeat', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-highroller-1');
    const { highroller } = await call('heartbeat');
    assert.deepEqual(highroller, {
        active: false, until: null, points: 1000, requiredPoints: 5000, percentage: 20,
        canSeeLayer: true, showInLobby: false, showWelcome: false,
    });
    const until = Math.floor(Date.now() / 1000) + 3600;
    const set = await post('__sim/highroller', { userId: user.id, active: true, points: 5200, until });
    assert.equal(set.r.active, true);
    const after = (await call('heartbeat')).highroller;
    assert.deepEqual([after.active, after.points, after.until, after.percentage], [true, 5200, until, 100]);
    assert.equal((await post('__sim/highroller', { userId: user.id, active: 'yes' })).status, 400);
    assert.equal((await post('__sim/highroller', { userId: user.id, points: 1.5 })).status, 400);
});

test('the scenario makes high rollers with two days left and adds six lounge games', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'highroller' });
    try {
        const { call } = await sim.player('d-highroller-2');
        const { highroller } = await call('heartbeat');
        const left = highroller.until - Math.floor(Date.now() / 1000);
        assert.deepEqual([highroller.active, highroller.points], [true, 4200]);
        assert.ok(left > 2 * 86400 && left <= 2 * 86400 + 3600, String(left));
        const games = (await call('games/getAllGames')).getAllGames;
        const lounge = games.filter((g) => g.categories.includes('upper-floor'));
        assert.equal(lounge.length, 6);
        assert.equal(lounge.filter((g) => g.rudevavs.length > 0).length, 2);
    } finally {
        await post('__sim/scenario', { name: 'default' });
    }
});

test('the gift collects once it is due, into the wallet, and the next one follows', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-highroller-3');
    const before = await call('heartbeat');
    const gift = (await call('highroller/gifts')).Data;
    assert.equal(gift.collectableAt - Math.floor(Date.now() / 1000) <= 60, true);
    assert.equal((await call('highroller/collect', { giftId: gift.giftId })).status, 409);
    await post('__sim/clock', { offsetSeconds: 61 });
    try {
        assert.equal((await call('highroller/collect', { giftId: gift.giftId + 1 })).status, 409);
        const collected = (await call('highroller/collect', { giftId: gift.giftId })).Data;
        assert.deepEqual(collected.reward, { type: 'chips', amount: '25000' });
        assert.equal(collected.Gift.giftId, gift.giftId + 1);
        assert.equal((await call('heartbeat')).user.wallet.chips, before.user.wallet.chips + 25000);
        assert.equal((await call('highroller/collect', { giftId: gift.giftId })).status, 409);
        const { user } = await call('heartbeat');
        assert.equal((await post('__sim/highroller', { userId: user.id, giftDue: true })).status, 200);
        assert.equal((await call('highroller/collect', { giftId: gift.giftId + 1 })).status, 200);
        assert.equal((await post('__sim/highroller', { userId: user.id, giftDue: 1 })).status, 400);
    } finally {
        await post('__sim/clock', { offsetSeconds: 0 });
    }
});

test('the offers hold one of each type, the limited one disabled', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-highroller-4');
    const offers = (await call('highroller/offers')).Data;
    assert.deepEqual(offers.map((o) => o.Type), ['Chips', 'Joker', 'loyalty-points', 'FreeSpins', 'booster-pack', 'limited-offer']);
    assert.deepEqual(offers.filter((o) => !o.Enabled).map((o) => o.Type), ['limited-offer']);
    assert.ok(offers.every((o) => o.Data.offerName && Array.isArray(o.Data.pricePoints)));
});

test('the heartbeat lists the duel around the local time on its server; the broken scenario garbles it', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-highroller-5');
    const duel = (await call('heartbeat')).events.find((e) => e.event_type === 'highrollerduell');
    const minutes = (text) => Number(text.slice(0, 2)) * 60 + Number(text.slice(3));
    const nowMinutes = new Date().getHours() * 60 + new Date().getMinutes();
    const { start_interval: start, end_interval: end, socket } = duel.outputData;
    // The minute may turn between the answer and this reading.
    assert.ok([60, 61].includes((nowMinutes - minutes(start) + 1440) % 1440), start);
    assert.ok([119, 120].includes((minutes(end) - nowMinutes + 1440) % 1440), end);
    assert.match(socket, /\/competitions\/duel\/$/);
    await post('__sim/scenario', { name: 'duel-window-broken' });
    try {
        const broken = (await call('heartbeat')).events.find((e) => e.event_type === 'highrollerduell');
        assert.equal(broken.outputData.start_interval, 'ab');
        assert.equal('end_interval' in broken.outputData, false);
    } finally {
        await post('__sim/scenario', { name: 'default' });
    }
});
