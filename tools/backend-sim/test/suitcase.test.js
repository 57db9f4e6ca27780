'use strict';

// The suitcase banker game: the event entry only for the scenarios' players, the six calls with
// the record under "Kestrum", the refused indices and statuses that change nothing, a whole game
// to the claim that credits once, and the collection by rounds and POST /__sim/suitcase.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');
const { AMOUNTS, shuffled } = require('../lib/suitcase');

const sim = useSim();
const { post, exchange, connect } = sim;

async function player(scenario, deviceId) {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: scenario });
    return sim.player(deviceId);
}

test('the event is listed, as "BRASTOW", only for players of the suitcase scenarios', async () => {
    await post('__sim/reset', {});
    const plain = await sim.player('d-case-0');
    assert.equal((await plain.call('heartbeat')).events.find((e) => e.event_type === 'BRASTOW'), undefined);
    const { call } = await player('suitcase', 'd-case-1');
    const event = (await call('heartbeat')).events.find((e) => e.event_type === 'BRASTOW');
    assert.equal(event.slug, 'brastow-spring');
    const init = await call('brastow/userInit');
    assert.equal(init.status, 200);
    assert.deepEqual(
        [init.Kestrum.status, init.Kestrum.Amount, init.Kestrum.Max, init.Kestrum.offer, init.Kestrum.RewardMapping],
        ['running', 3, 10, false, {}],
    );
});

test('the seeded shuffle places every amount once', () => {
    for (const seed of [1, 2, 99]) {
        assert.deepEqual([...shuffled(seed)].sort((a, b) => a - b), [...AMOUNTS].sort((a, b) => a - b));
    }
    assert.notDeepEqual(shuffled(1), shuffled(2));
});

test('bad indices and calls in the wrong status answer 400 and change nothing', async () => {
    const { call } = await player('suitcase-ready', 'd-case-2');
    const before = (await call('brastow/userInit')).Kestrum;
    for (const [p, fields] of [
        ['brastow/setLocked', { index: 4 }],
        ['brastow/setLocked', { index: '4a' }],
        ['brastow/setLocked', { index: '10' }],
        ['brastow/setLocked', {}],
        ['brastow/setPicked', { index: '1' }],
        ['brastow/takeOffer', {}],
        ['brastow/rejectOffer', {}],
        ['brastow/claim', {}],
    ]) {
        const refused = await call(p, fields);
        assert.deepEqual([refused.status, refused.errors[0].code], [400, 400], `${p} ${JSON.stringify(fields)}`);
    }
    assert.deepEqual((await call('brastow/userInit')).Kestrum, before);
    assert.equal((await call('brastow/setLocked', { index: '4' })).Kestrum.Values['4'], 2);
    const twice = await call('brastow/setLocked', { index: '5' });
    assert.equal(twice.status, 400, 'one own suitcase');
    assert.equal((await call('brastow/setPicked', { index: '4' })).status, 400, 'the own one is not pickable');
});

test('a whole game: rounds of picks, offers, a rejection, the taken offer and one claim', async () => {
    const { call } = await player('suitcase-ready', 'd-case-3');
    await call('brastow/setLocked', { index: '0' });
    let next = 1;
    const pick = async () => (await call('brastow/setPicked', { index: String(next++) })).Kestrum;
    let record = null;
    for (let i = 0; i < 3; ++i) {
        record = await pick();
    }
    assert.equal(record.status, 'offer');
    assert.equal(Object.keys(record.RewardMapping).length, 3);
    assert.ok(Number.isSafeInteger(record.offer) && record.offer > 0);
    record = (await call('brastow/rejectOffer')).Kestrum;
    assert.deepEqual([record.status, record.Round, record.Needed, record.offer], ['collectable', 2, 2, false]);
    await pick();
    record = await pick();
    assert.equal(record.status, 'offer');
    const offer = record.offer;
    record = (await call('brastow/takeOffer')).Kestrum;
    assert.deepEqual([record.status, record.Chips, record.offer], ['finished', offer, false]);
    const chipsBefore = (await call('heartbeat')).user.wallet.chips;
    const claimed = await call('brastow/claim');
    assert.equal(claimed.Kestrum.status, 'running');
    assert.equal((await call('heartbeat')).user.wallet.chips, chipsBefore + offer);
    assert.equal((await call('brastow/claim')).status, 400, 'credited once');
});

test('rounds and POST /__sim/suitcase collect suitcases and push the record; at Max it is collectable', async () => {
    const { call, user } = await player('suitcase', 'd-case-4');
    const { socket, messages } = await connect(user.id);
    try {
        await call('play', { gameId: '5f1a0c02', minBet: 500, defaultBet: 500 });
        await post('__sim/round', { userId: user.id, win: 0 });
        await waitFor(() => messages.some((m) => m.type === 'brastow'));
        assert.equal(messages.find((m) => m.type === 'brastow').payload.Amount, 4);
        const raised = (await post('__sim/suitcase', { userId: user.id, amount: 10 })).r;
        assert.deepEqual([raised.record.Amount, raised.record.status], [10, 'collectable']);
        assert.equal((await post('__sim/suitcase', { userId: user.id, amount: 0 })).status, 400);
        await waitFor(() => messages.filter((m) => m.type === 'brastow').length === 2);
    } finally {
        socket.close();
    }
});

test('suitcase-fails-once answers the first setPicked and takeOffer with HTTP 500', async () => {
    const { call, sessionId } = await player('suitcase-fails-once', 'd-case-5');
    await call('brastow/setLocked', { index: '0' });
    const statuses = [];
    for (let i = 0; i < 2; ++i) {
        statuses.push((await exchange('brastow/setPicked', { deviceId: 'd-case-5', sessionId, index: '1' })).httpStatus);
    }
    assert.deepEqual(statuses, [500, 200]);
    const record = (await call('brastow/userInit')).Kestrum;
    assert.equal(record.Values['1'], 1, 'the second call opened it');
});
