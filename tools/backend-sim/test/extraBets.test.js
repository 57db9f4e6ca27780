'use strict';

// The extra bets: the heartbeat's running event, the state of a new player, settings that are
// taken and refused, the scenario that fails the set, and the pushes of rounds of an
// extra-bet game with the extra bet on (and none with it off or for another game).

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, connect } = sim;
const JOKER_SEVENS = '5f1a0c03';
const LUCKY_SEVENS = '5f1a0c02';

const extraBets = (messages) => messages.filter((m) => m.type === 'extra-bets');

test('the heartbeat runs the event and a new player has no extra bet', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-extra-1');
    const beat = await call('heartbeat');
    assert.ok(beat.events.find((e) => e.event_type === 'extra-bets'));
    const { data } = await call('extra-bets/event/get', { gameSlug: 'joker-sevens' });
    assert.deepEqual([data.betSizes, data.userBetSize, data.userBetActive, data.latestRewards],
        [[10000, 50000, 100000], 0, false, []]);
    assert.deepEqual(Object.keys(data).sort(),
        ['betSizes', 'infoLayerRewards', 'latestRewards', 'status', 'theme', 'userBetActive', 'userBetSize']);
});

test('settings are kept per player; bad ones are refused', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-extra-2');
    const set = await call('extra-bets/event/settings/set', { betSize: 50000, isActive: true, gameSlug: 'joker-sevens' });
    assert.deepEqual([set.data.userBetSize, set.data.userBetActive], [50000, true]);
    const again = await call('extra-bets/event/get', { gameSlug: 'jumbo-fortune' });
    assert.deepEqual([again.data.userBetSize, again.data.userBetActive], [50000, true]);
    for (const fields of [
        { betSize: 20000, isActive: true, gameSlug: 'joker-sevens' },
        { betSize: 10000, isActive: 'yes', gameSlug: 'joker-sevens' },
        { betSize: 10000, isActive: true, gameSlug: 'lucky-sevens' },
        { betSize: 10000, isActive: true },
    ]) {
        assert.equal((await call('extra-bets/event/settings/set', fields)).status, 400, JSON.stringify(fields));
    }
    assert.equal((await call('extra-bets/event/get', {})).status, 400);
    const unknown = await post('extra-bets/event/get', { deviceId: 'd', sessionId: 's-unknown', gameSlug: 'joker-sevens' });
    assert.equal(unknown.status, 403);
});

test('the scenario extra-bets-set-fails fails every set and keeps the settings', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-extra-3');
    await post('__sim/scenario', { name: 'extra-bets-set-fails' });
    try {
        const set = await call('extra-bets/event/settings/set', { betSize: 10000, isActive: true, gameSlug: 'joker-sevens' });
        assert.equal(set.status, 500);
        assert.equal((await call('extra-bets/event/get', { gameSlug: 'joker-sevens' })).data.userBetActive, false);
    } finally {
        await post('__sim/scenario', { name: 'default' });
    }
});

test('rounds of an extra-bet game push wins and misses while the extra bet is on', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-extra-4');
    const { socket, messages } = await connect(user.id);
    try {
        await call('play', { gameId: JOKER_SEVENS, minBet: 500, defaultBet: 500 });
        assert.equal((await post('__sim/round', { userId: user.id })).r.extraBet, null);

        await call('extra-bets/event/settings/set', { betSize: 10000, isActive: true, gameSlug: 'joker-sevens' });
        assert.equal((await post('__sim/round', { userId: user.id, win: 0 })).r.extraBet, 'rewards');
        assert.equal((await post('__sim/round', { userId: user.id, win: 0 })).r.extraBet, 'lost');
        await waitFor(() => extraBets(messages).length === 2);
        const [won, lost] = extraBets(messages);
        assert.deepEqual([won.s, won.target], ['', 'user']);
        assert.equal(won.payload.event, 'rewards');
        assert.deepEqual(won.payload.wonReward, { type: 'chips', amount: '100000' });
        assert.deepEqual(won.payload.latestRewards,
            [{ reward: { type: 'chips', amount: '100000' }, betSize: 10000, slotSlug: 'joker-sevens' }]);
        assert.equal(lost.payload.event, 'lost');
        const history = (await call('extra-bets/event/get', { gameSlug: 'joker-sevens' })).data.latestRewards;
        assert.equal(history.length, 1);

        await call('play', { gameId: LUCKY_SEVENS, minBet: 500, defaultBet: 500 });
        assert.equal((await post('__sim/round', { userId: user.id })).r.extraBet, null);
    } finally {
        socket.close();
    }
});
