'use strict';

// The booster inventory: a new player's categories, sale and free boosters, a chip and a joker
// buy taken from the heartbeat's wallet, an activation, the booking of the free boosters and
// the scenario "boosters-fail".

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post } = sim;

function booster(data, key, multiplier) {
    return data[key].boosters.find((b) => b.multiplier === multiplier);
}

test('a new player holds six categories, a sale and two free boosters', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-bi-1');
    const { data } = await call('user-boosters-v2/getV2');
    assert.deepEqual(Object.keys(data), ['xp', 'pjp', 'rudevav', 'piggy', 'symbols', 'spincup', 'sale']);
    assert.equal(booster(data, 'xp', '2').status, 'active');
    assert.ok(data.sale.expire > Math.floor(Date.now() / 1000));
    const kinds = Object.values(data).flatMap((c) => c.boosters ?? []).map((b) => (b.buy.shopItem ? 'store' : b.buy.joker ? 'joker' : 'chips'));
    assert.deepEqual([...new Set(kinds)].sort(), ['chips', 'joker', 'store']);
    assert.equal((await call('user-boosters-v2/freeBoosters')).data.length, 2);
});

test('buys take from the wallet, activation moves the active booster, booking empties the free list', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-bi-2');
    const { socket, messages } = await sim.connect(user.id);
    const bought = (await call('user-boosters-v2/buyV2', { type: 'xp-booster', multiplier: '3' })).data;
    assert.equal(booster(bought, 'xp', '3').spinCount, 10);
    assert.equal((await call('user-boosters-v2/buyV2', { type: 'xp-booster', multiplier: '2' })).status, 200);
    const after = (await call('heartbeat')).user;
    assert.equal(after.wallet.chips, user.wallet.chips - 100000);
    assert.equal(after.rudevavJoker, user.rudevavJoker - 10);
    await waitFor(() => messages.length >= 2);
    assert.deepEqual(messages.map((m) => [m.type, Object.keys(m.payload)]), [['user-boosters', ['xp']], ['user-boosters', ['xp']]]);
    socket.close();
    assert.equal((await call('user-boosters-v2/buyV2', { type: 'rudevav-booster', multiplier: '2' })).status, 400);
    assert.equal((await call('user-boosters-v2/activateV2', { type: 'rudevav-booster', multiplier: '2' })).status, 400);
    const active = (await call('user-boosters-v2/activateV2', { type: 'xp-booster', multiplier: '3' })).data;
    assert.deepEqual(active.xp.boosters.map((b) => b.status), ['open', 'active', 'none']);
    const booked = (await call('user-boosters-v2/bookFreeBoostersV2')).data;
    assert.equal(booster(booked, 'rudevav', '2').status, 'open');
    assert.deepEqual((await call('user-boosters-v2/freeBoosters')).data, []);
});

test('"boosters-fail" fails every load', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-bi-3');
    await post('__sim/scenario', { name: 'boosters-fail' });
    const { sessionId } = await sim.player('d-bi-4');
    const failed = await sim.exchange('user-boosters-v2/getV2', { deviceId: 'd-bi-4', sessionId });
    assert.equal(failed.httpStatus, 500);
    await post('__sim/scenario', { name: 'default' });
    assert.equal((await call('user-boosters-v2/getV2')).status, 200);
});

const INIT = { deviceId: 'd-bi-5', locale: 'en_GB', type: 'android', version: '1.0.0', store: 'playstore' };

test('the clock offset moves the init time and the sale end; reset clears it', async () => {
    await post('__sim/reset', {});
    const before = (await post('init', INIT)).time;
    assert.equal((await post('__sim/clock', { offsetSeconds: 86400 })).r.offsetSeconds, 86400);
    const moved = (await post('init', INIT)).time;
    assert.ok(Math.abs(moved - before - 86400) <= 2, `${moved} - ${before}`);
    const { call } = await sim.player('d-bi-5');
    const { data } = await call('user-boosters-v2/getV2');
    assert.ok(Math.abs(data.sale.expire - moved - 2 * 86400) <= 2);
    assert.equal((await post('__sim/clock', { offsetSeconds: 'soon' })).status, 400);
    await post('__sim/reset', {});
    assert.ok(Math.abs((await post('init', INIT)).time - before) <= 2);
});
