'use strict';

// The drop slot: the heartbeat's running event with its slot, a drop pushed every few rounds
// of a session and on POST /__sim/drop, the player's drops on get/all and collectables/get,
// and a collect that credits the chips once.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, connect } = sim;

test('every drop-slot path needs a session', async () => {
    await post('__sim/reset', {});
    for (const p of ['drop-slot/get/all', 'drop-slot/collectables/get', 'drop-slot/collect']) {
        const refused = await post(p, { deviceId: 'd', sessionId: 's-unknown', dropSlotId: 'x' });
        assert.deepEqual([refused.status, refused.errors[0].code], [403, 6], p);
    }
});

test('the heartbeat runs the event with its slot and a new player has no drops', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-drop-1');
    const event = (await call('heartbeat')).events.find((e) => e.event_type === 'drop-slot');
    assert.deepEqual(event.outputData, { slot: 'lucky-sevens' });
    const { data } = await call('drop-slot/get/all');
    assert.deepEqual(data, { DropSlots: [], EventSlots: ['lucky-sevens', 'book-of-vantaro', 'gold-tower'] });
});

test('every fourth round and each POST /__sim/drop push a collectable drop that collects once', async () => {
    await post('__sim/reset', {});
    assert.equal((await post('__sim/drop', {})).status, 400, 'no session, no drop');
    const { call, user } = await sim.player('d-drop-2');
    const { socket, messages } = await connect(user.id);
    try {
        await call('play', { gameId: '5f1a0c02', minBet: 500, defaultBet: 500 });
        const rounds = [];
        for (let i = 0; i < 4; ++i) {
            rounds.push((await post('__sim/round', { userId: user.id, win: 0 })).r);
        }
        assert.deepEqual(rounds.map((r) => r.drop === null), [true, true, true, false]);
        const dropped = rounds[3].drop;
        assert.deepEqual(
            [dropped.status, dropped.bet_size, dropped.slot_slug, dropped.reward],
            [0, '500', 'lucky-sevens', { type: 'chips', amount: '250000' }],
        );
        const extra = (await post('__sim/drop', { userId: user.id })).r;
        assert.notEqual(extra.drop.id, dropped.id);
        await waitFor(() => messages.filter((m) => m.type === 'drop-slot-win').length === 2);
        const pushed = messages.filter((m) => m.type === 'drop-slot-win').map((m) => m.payload.id);
        assert.deepEqual(pushed, [dropped.id, extra.drop.id]);

        const chips = (await call('heartbeat')).user.wallet.chips;
        const collected = (await call('drop-slot/collect', { dropSlotId: dropped.id })).data;
        assert.deepEqual([collected.id, collected.status], [dropped.id, 1]);
        assert.equal((await call('heartbeat')).user.wallet.chips, chips + 250000);
        await call('drop-slot/collect', { dropSlotId: dropped.id });
        assert.equal((await call('heartbeat')).user.wallet.chips, chips + 250000, 'credited once');

        const all = (await call('drop-slot/get/all')).data.DropSlots.map((d) => [d.id, d.status]);
        assert.deepEqual(all, [[dropped.id, 1], [extra.drop.id, 0]]);
        const open = (await call('drop-slot/collectables/get')).data.DropSlots.map((d) => d.id);
        assert.deepEqual(open, [extra.drop.id]);
        const unknown = await call('drop-slot/collect', { dropSlotId: 'drop-999' });
        assert.deepEqual([unknown.status, unknown.errors[0].code], [400, 404]);

        await post('__sim/events', { ended: ['drop-slot-spring'] });
        const quiet = [];
        for (let i = 0; i < 4; ++i) {
            quiet.push((await post('__sim/round', { userId: user.id, win: 0 })).r.drop);
        }
        assert.deepEqual(quiet, [null, null, null, null], 'no drops once the event ended');
    } finally {
        socket.close();
    }
});
