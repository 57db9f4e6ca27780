'use strict';

// The win-target ladder: the heartbeat's event, the ladder of a new player, the control's
// pushes, the rounds that push only once the ladder was asked for, and the claims that credit
// each reached step once.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, connect } = sim;

const UP = 'newBiggestWin2';
const DOWN = 'biggest-winner-climb-down';

test('the heartbeat runs the event and a new player stands on 500 000 with one active step', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-ladder-1');
    assert.ok((await call('heartbeat')).events.some((e) => e.event_type === 'biggest-winner2'));
    const { steps } = (await call('events/biggestWinner2Data')).biggestWinnerData;
    assert.equal(steps.length, 10);
    assert.deepEqual(steps.filter((s) => s.status === 'active').map((s) => s.win), [500000]);
    assert.ok(steps.every((s, i) => i === 0 || s.win < steps[i - 1].win), 'top of the ladder first');
    assert.deepEqual(steps.slice(7).map((s) => s.status), ['won', 'won', 'won']);
});

test('the control pushes a climb, progress and a stage-down; a bad action is refused', async () => {
    await post('__sim/reset', {});
    const { user } = await sim.player('d-ladder-2');
    const { socket, messages } = await connect(user.id);
    try {
        const up = (await post('__sim/biggest-winner', { action: 'up' })).r;
        assert.deepEqual(up.payload, { winAmount: 550000, nextWinAmount: 600000, rewardAmount: 55000 });
        const progress = (await post('__sim/biggest-winner', { action: 'progress', climbDown: 40 })).r;
        assert.deepEqual(progress.payload, { type: 'progress', climbDown: 40 });
        const down = (await post('__sim/biggest-winner', { action: 'down' })).r;
        assert.deepEqual(down.payload, { type: 'stage-down', climbDown: 0 });
        await waitFor(() => messages.filter((m) => m.type === UP || m.type === DOWN).length === 3);
        assert.equal((await post('__sim/biggest-winner', { action: 'sideways' })).status, 400);
        assert.equal((await post('__sim/biggest-winner', { action: 'progress', climbDown: 140 })).status, 400);
    } finally {
        socket.close();
    }
});

test('rounds push nothing until the ladder is asked for, then climb every fourth round', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-ladder-3');
    const { socket, messages } = await connect(user.id);
    try {
        await call('play', { gameId: '5f1a0c02', minBet: 500, defaultBet: 500 });
        await post('__sim/round', { userId: user.id, win: 0 });
        await call('events/biggestWinner2Data');
        for (let i = 0; i < 4; ++i) {
            await post('__sim/round', { userId: user.id, win: 0 });
        }
        await waitFor(() => messages.filter((m) => m.type === UP || m.type === DOWN).length === 4);
        const ladder = messages.filter((m) => m.type === UP || m.type === DOWN);
        assert.deepEqual(ladder.map((m) => m.type), [DOWN, DOWN, DOWN, UP]);
        assert.deepEqual(ladder.slice(0, 3).map((m) => m.payload.climbDown), [20, 40, 60]);
    } finally {
        socket.close();
    }
});

test('a claim credits a reached step once and any other amount not at all', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-ladder-4');
    const chips = (await call('heartbeat')).user.wallet.chips;
    await post('__sim/biggest-winner', { action: 'up' });
    assert.equal((await call('events/claimBiggestWin2', { rewardAmount: 0 })).credited, 0);
    assert.equal((await call('events/claimBiggestWin2', { rewardAmount: 55000 })).credited, 55000);
    assert.equal((await call('events/claimBiggestWin2', { rewardAmount: 55000 })).credited, 0);
    assert.equal((await call('heartbeat')).user.wallet.chips, chips + 55000);
    assert.equal((await call('events/claimBiggestWin2', {})).status, 400);
});
