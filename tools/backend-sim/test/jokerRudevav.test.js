'use strict';

// The joker path and the rounds: a purchase takes the jokers and answers and pushes the game's
// new record, a short wallet and a game without a joker rudevav are refused; a round of an
// open session pushes the payload with bet, win and rudevav amounts and spends a joker spin.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');
const { parseArgs } = require('../lib/args');

const sim = useSim();
const { post, connect } = sim;

const ofType = (messages, type) => messages.filter((m) => m.type === type);

test('a purchase takes the jokers, answers the new record and pushes it', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-joker-1');
    const { socket, messages } = await connect(user.id);
    try {
        const bought = await call('playJokerRudevav', { slug: 'joker-wild' });
        assert.equal(bought.status, 200);
        const expected = {
            total_spins: 20, remaining_spins: 20, Activated: true, Expired: false, game: 'joker-wild',
            Config: { Spins: 20, Cost: 5 },
        };
        assert.deepEqual(bought.JokerRudevav.Data, expected);
        await waitFor(() => ofType(messages, 'jokerRudevav').length === 1);
        assert.deepEqual(ofType(messages, 'jokerRudevav')[0], { s: 'suite', target: 'user', type: 'jokerRudevav', payload: expected });
        assert.equal((await call('heartbeat')).user.rudevavJoker, user.rudevavJoker - 5);

        // The game's session carries the player's record.
        const session = (await call('play', { gameId: '5f1a0c09' })).gameSession;
        assert.equal(session.rudevavs[0].joker.remaining_spins, 20);
    } finally {
        socket.close();
    }
});

test('a short wallet, an unknown game and a bad slug are refused', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-joker-2');
    const purchases = Math.floor(user.rudevavJoker / 5);
    for (let i = 0; i < purchases; ++i) {
        assert.equal((await call('playJokerRudevav', { slug: 'joker-wild' })).status, 200);
    }
    const short = await call('playJokerRudevav', { slug: 'joker-wild' });
    assert.deepEqual([short.status, short.errors[0].code], [400, 301]);
    assert.equal((await call('playJokerRudevav', { slug: 'lucky-sevens' })).status, 404);
    assert.equal((await call('playJokerRudevav', { slug: 7 })).status, 400);
    assert.equal((await post('playJokerRudevav', { deviceId: 'd', sessionId: 's-unknown', slug: 'joker-wild' })).status, 403);
});

test('a round pushes bet, win and the rudevav amounts and spends a joker spin', async () => {
    await post('__sim/reset', {});
    const none = await post('__sim/round', {});
    assert.deepEqual([none.status, none.errors[0].message], [400, 'no open game session']);

    const { call, user } = await sim.player('d-joker-3');
    const { socket, messages } = await connect(user.id);
    try {
        await call('playJokerRudevav', { slug: 'joker-wild' });
        await call('play', { gameId: '5f1a0c09', minBet: 500, defaultBet: 500 });
        const first = (await post('__sim/round', { userId: user.id })).r;
        assert.deepEqual([first.game, first.bet, first.win, first.jokerSpinsLeft], ['joker-wild', 500, 0, 19]);
        const second = (await post('__sim/round', { userId: user.id, bet: 1000, win: 3000 })).r;
        assert.equal(second.rudevavs[0].amount - first.rudevavs[0].amount >= 100, true);

        await waitFor(() => ofType(messages, 'payload').length === 2 && ofType(messages, 'jokerRudevav').length === 3);
        const payload = ofType(messages, 'payload')[1].payload;
        assert.deepEqual(payload.round, { betAmount: 1000 });
        assert.equal(payload.winAmount, 3000);
        assert.deepEqual(payload.user.rudevavData.rudevavs, second.rudevavs);
        assert.equal(ofType(messages, 'jokerRudevav')[2].payload.remaining_spins, 18);

        const bad = await post('__sim/round', { userId: user.id, bet: -5 });
        assert.equal(bad.status, 400);
    } finally {
        socket.close();
    }
});

test('--rounds-every-ms takes an interval of 100 ms or more', () => {
    assert.equal(parseArgs(['--rounds-every-ms', '2000']).roundsEveryMs, 2000);
    assert.equal(parseArgs([]).roundsEveryMs, 0);
    assert.throws(() => parseArgs(['--rounds-every-ms', '5']), /between 100/);
});
