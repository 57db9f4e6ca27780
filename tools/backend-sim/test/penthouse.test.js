'use strict';

// The penthouse challenge: its entry and floor, rounds that count spins and wins up to the
// target, the two decisions refused before a completed floor, play on to the next floor,
// collect with "data":[] that credits the reward and starts the tower anew, the spins that run
// out, and the status control.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { exchange, post, connect } = sim;

async function scenario(name) {
    await post('__sim/reset', {});
    assert.equal((await exchange('__sim/scenario', { name })).httpStatus, 200);
}

const pushes = (messages) => messages.filter((m) => m.type === 'penthouse-party').map((m) => m.payload);

async function round(userId, win) {
    assert.equal((await post('__sim/round', { userId, win })).status, 200);
}

test('the penthouse lists its entry and floor 0; the decisions wait for a completed floor', async () => {
    await scenario('penthouse');
    const { call } = await sim.player('d-penthouse');
    const entry = (await call('heartbeat')).events.find((e) => e.event_type === 'penthouse-party');
    assert.equal(entry.slug, 'penthouse-party-spring');
    const floor = await call('penthouse-party/userData');
    assert.deepEqual(floor.data, {
        level: 0, spinBase: 10, spinCurrent: 0, winTarget: 400, rewardChips: 250000,
        nextRewardChips: 500000, winCurrent: 0, progress: 0, status: 'progress',
    });
    for (const path of ['penthouse-party/playOn', 'penthouse-party/collect']) {
        assert.equal((await call(path)).status, 400, path);
    }
    await scenario('default');
    const other = await sim.player('d-no-penthouse');
    assert.equal((await other.call('heartbeat')).events.some((e) => e.event_type === 'penthouse-party'), false);
});

test('rounds climb to the target, play on opens the next floor and collect starts anew', async () => {
    await scenario('penthouse');
    const { user, call } = await sim.player('d-penthouse-climb');
    const { socket, messages } = await connect(user.id);
    try {
        await call('play', { gameId: '5f1a0c02', minBet: 500, defaultBet: 500 });
        await round(user.id, 100);
        await waitFor(() => pushes(messages).length >= 1);
        assert.deepEqual(pushes(messages)[0], { status: 'progress', spinCurrent: 1, winCurrent: 100, progress: 25 });
        await round(user.id, 300);
        await waitFor(() => pushes(messages).length >= 2);
        assert.deepEqual(pushes(messages)[1], {
            status: 'next-level-play-request', spinCurrent: 2, nextRewardChips: 500000, winCurrent: 400, progress: 100,
        });
        await round(user.id, 5000);
        assert.equal((await call('penthouse-party/userData')).data.status, 'next-level-play-request', 'a waiting floor counts no rounds');
        assert.equal(pushes(messages).length, 2);

        const next = (await call('penthouse-party/playOn')).data;
        assert.deepEqual([next.level, next.spinCurrent, next.winTarget, next.rewardChips, next.winCurrent], [1, 0, 800, 500000, 0]);
        await post('__sim/penthouse', { userId: user.id, status: 'next-level-play-request' });
        const chips = (await call('heartbeat')).user.wallet.chips;
        const collected = await call('penthouse-party/collect');
        assert.deepEqual(collected.data, []);
        assert.equal((await call('heartbeat')).user.wallet.chips, chips + 500000);
        assert.equal((await call('penthouse-party/userData')).data.level, 0, 'the tower starts anew');
    } finally {
        socket.close();
    }
});

test('the last spin without the target fails the floor and the control pushes each status', async () => {
    await scenario('penthouse');
    const { user, call } = await sim.player('d-penthouse-fail');
    const { socket, messages } = await connect(user.id);
    try {
        assert.equal((await post('__sim/penthouse', { userId: user.id, status: 'progress', level: 3 })).status, 200);
        await waitFor(() => pushes(messages).length >= 1);
        assert.deepEqual(pushes(messages)[0], { status: 'progress', spinCurrent: 0, winCurrent: 0, progress: 0 });
        await call('play', { gameId: '5f1a0c02', minBet: 500, defaultBet: 500 });
        for (let i = 0; i < 10; ++i) {
            await round(user.id, 0);
        }
        await waitFor(() => pushes(messages).length >= 11);
        const failed = pushes(messages)[10];
        assert.deepEqual([failed.status, failed.failedLevel, failed.level, failed.spinBase, failed.spinCurrent, failed.winTarget],
            ['level-failed', 3, 0, 10, 0, 400]);
        assert.equal(pushes(messages)[9].spinCurrent, 9);

        for (const bad of [{ status: 'other' }, { status: 'progress', level: -1 }, { status: 'progress', level: 1.5 }]) {
            assert.equal((await post('__sim/penthouse', { userId: user.id, ...bad })).status, 400, JSON.stringify(bad));
        }
        await post('__sim/penthouse', { userId: user.id, status: 'level-failed', level: 2 });
        await waitFor(() => pushes(messages).length >= 12);
        assert.deepEqual([pushes(messages)[11].status, pushes(messages)[11].failedLevel], ['level-failed', 2]);
    } finally {
        socket.close();
    }
});
