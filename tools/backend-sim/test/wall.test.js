'use strict';

// The wall event: its entry and state, a normal drop of the player's bugs credited once with
// its escaped paths and hits, the risk bet checked against the wallet's own steps, the risk
// drop that takes the stake, the bug control and round progress pushes, and the failing play.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { exchange, post, connect } = sim;

async function scenario(name) {
    await post('__sim/reset', {});
    assert.equal((await exchange('__sim/scenario', { name })).httpStatus, 200);
}

const unescape = (text) => JSON.parse(text.replace(/\\"/g, '"'));

test('the wall lists its entry, drops the bugs by position and credits the prizes once', async () => {
    await scenario('the-wall');
    const { call } = await sim.player('d-wall');
    const heartbeat = await call('heartbeat');
    const entry = heartbeat.events.find((e) => e.event_type === 'the-wall');
    assert.equal(entry.slug, 'the-wall-spring');
    const state = (await call('thewall/data')).BallData;
    assert.deepEqual([state.BallsMin, state.BallsMax, state.BallsRiskMin, state.BallsCollected, state.BallProgress], [3, 3, 1, 3, 57.9]);

    for (const positions of [[1, 2], [1, 1, 2], [0, 1, 2], 'x']) {
        assert.equal((await call('thewall/play', { positions })).status, 400, JSON.stringify(positions));
    }
    const played = (await call('thewall/play', { positions: [3, 1, 5] })).BallData;
    const paths = unescape(played.Paths);
    const hits = unescape(played.Collisions);
    assert.equal(paths.length, 3);
    assert.equal(Math.max(...paths.map((p) => p.length)), 143);
    assert.equal(hits.filter((h) => h.length > 0).length, 6);
    assert.deepEqual(paths[0][0], [160, 0], 'position 3 starts at x 160');
    assert.equal(paths[1][0], null, 'the second bug starts later');
    assert.equal(played.PrizeSum, 250000);
    const after = await call('heartbeat');
    assert.equal(after.user.wallet.chips, heartbeat.user.wallet.chips + 250000);
    assert.equal((await call('thewall/play', { positions: [3, 1, 5] })).status, 400, 'the bugs are spent');
    assert.equal((await call('thewall/data')).BallData.BallsCollected, 0);
});

test('the risk bet must be one of the wallet steps and the risk drop takes the stake', async () => {
    await scenario('the-wall');
    const { call } = await sim.player('d-wall-risk');
    const chips = (await call('heartbeat')).user.wallet.chips;
    assert.ok(chips >= 100000, 'a new player can stake');
    assert.equal((await call('thewall/playRiskMode', { positions: [1] })).status, 400, 'no bet yet');
    const step = Math.round(chips * Math.fround(0.1));
    assert.equal((await call('thewall/setRiskBet', { betStep: 10, betAmount: step + 1 })).status, 400);
    const bet = (await call('thewall/setRiskBet', { betStep: 10, betAmount: step })).BallData;
    assert.equal(bet.BetAmount, step);
    assert.equal(bet.Steps.length, 6);
    assert.equal(bet.Steps[0].Chips, step * 10);
    const played = (await call('thewall/playRiskMode', { positions: [2] })).BallData;
    assert.equal(unescape(played.Paths).length, 1);
    const after = (await call('heartbeat')).user.wallet.chips;
    assert.equal(after, chips - step + played.PrizeSum);
    assert.equal((await call('thewall/playRiskMode', { positions: [2] })).status, 400, 'one drop per bet');
});

test('the bug control and the rounds push the state; the failing scenario refuses every play', async () => {
    await scenario('the-wall');
    const { user, call } = await sim.player('d-wall-push');
    const { socket, messages } = await connect(user.id);
    try {
        assert.equal((await post('__sim/wall', { userId: user.id, bugs: 1 })).status, 200);
        await waitFor(() => messages.some((m) => m.type === 'theWall'));
        const pushed = messages.find((m) => m.type === 'theWall');
        assert.deepEqual([pushed.s, pushed.target, pushed.payload.type, pushed.payload.BallsCollected], ['suite', 'user', 'ramses-bug', 1]);
        assert.equal((await post('__sim/wall', { userId: user.id, bugs: 4 })).status, 400);
        await call('play', { gameId: '5f1a0c02', minBet: 500, defaultBet: 500 });
        assert.equal((await post('__sim/round', { userId: user.id, win: 0 })).status, 200);
        await waitFor(() => messages.filter((m) => m.type === 'theWall').length >= 2);
        assert.equal(messages.filter((m) => m.type === 'theWall')[1].payload.BallProgress, 78.95, 'a round adds 21.05');
    } finally {
        socket.close();
    }
    await scenario('wall-play-fails');
    const failing = await sim.player('d-wall-fails');
    const failed = await exchange('thewall/play', { deviceId: 'd-wall-fails', sessionId: failing.sessionId, positions: [1, 2, 3] });
    assert.equal(failed.httpStatus, 500);
    assert.equal((await failing.call('thewall/data')).BallData.BallsCollected, 3, 'the bugs stay');
});
