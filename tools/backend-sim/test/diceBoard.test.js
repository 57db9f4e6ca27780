'use strict';

// The dice board game: its heartbeat entry behind the scenario, the seven paths with the whole
// record under "Data", the refusals that change nothing, the treasure, the final collect and
// the next stage, and the pushes of POST /__sim/dice-board and of slot rounds.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { exchange, post, connect } = sim;
const GAME = '5f1a0c03';

async function scenario(name) {
    await post('__sim/reset', {});
    assert.equal((await exchange('__sim/scenario', { name })).httpStatus, 200);
}

const path = (suffix) => `board-game2/game${suffix}`;

test('the board is listed behind its scenario and answers its seven paths', async () => {
    await post('__sim/reset', {});
    let { call } = await sim.player('d-dice-0');
    assert.equal((await call('heartbeat')).events.find((e) => e.event_type === 'board-game'), undefined);

    await scenario('dice-board');
    let user;
    ({ call, user } = await sim.player('d-dice-1'));
    const heartbeat = await call('heartbeat');
    const entry = heartbeat.events.find((e) => e.event_type === 'board-game');
    assert.equal(entry.slug, 'board-game-spring');
    const start = (await call(path('/get'))).Data;
    assert.deepEqual([start.status, start.Stage, start.FieldPosition, start.AmountThrows, start.JokerThrowCosts], ['running', 1, 0, 3, 5]);
    assert.equal(start.FinalRewards[0].Type, 'chips', 'the final rewards are led by chips');

    await post('__sim/dice-board', { userId: user.id, nextDice: [2, 0] });
    const thrown = (await call(path('/dice/roll'))).Data;
    assert.deepEqual([thrown.RolledDices.dice1.number, thrown.RolledDices.dice2.number], [2, 0]);
    assert.deepEqual(thrown.Movement.map((m) => m.newFieldPosition), [1, 2, 3], 'the reward face walks one field');
    assert.equal(thrown.FieldPosition, 3);
    assert.equal(thrown.AmountThrows, 2);
    assert.deepEqual(thrown.DiceRewards, [null, { Type: 'chips', Amount: '5000' }]);
    assert.deepEqual(thrown.FieldReward, { Type: 'xp-booster', Amount: '1' });

    const chips = heartbeat.user.wallet.chips;
    assert.deepEqual((await call(path('/dice/rewards/collect'))).Data.DiceRewards, []);
    assert.equal((await call(path('/field/reward/collect'))).Data.FieldReward, null);
    assert.equal((await call('heartbeat')).user.wallet.chips, chips + 5000);
    for (const suffix of ['/dice/rewards/collect', '/field/reward/collect', '/collect', '/run']) {
        assert.equal((await call(path(suffix))).status, 400, suffix);
    }
    assert.equal((await call(path('/dice/roll/buy'))).Data.AmountThrows, 3);

    await post('__sim/dice-board', { userId: user.id, nextDice: [3, 3], fieldPosition: 3 });
    const stepped = (await call(path('/dice/roll'))).Data;
    assert.deepEqual(stepped.Movement.map((m) => m.newFieldPosition), [4, 5, 6, 7, 8, 9, 14], 'field 9 leads up to 14');
});

test('a throw without throws is refused and changes nothing; the treasure starts the next stage', async () => {
    await scenario('dice-board-treasure');
    const { call, user } = await sim.player('d-dice-2');
    await call('heartbeat');
    const reached = (await call(path('/dice/roll'))).Data;
    assert.deepEqual([reached.FieldPosition, reached.status], [23, 'collectable']);
    assert.equal((await call(path('/dice/roll'))).status, 400, 'not running');
    const collected = (await call(path('/collect'))).Data;
    assert.equal(collected.status, 'pending');
    const next = (await call(path('/run'))).Data;
    assert.deepEqual([next.status, next.Stage, next.FieldPosition], ['running', 2, 0]);

    await post('__sim/dice-board', { userId: user.id, throws: 0 });
    const before = (await call(path('/get'))).Data;
    assert.equal((await call(path('/dice/roll'))).status, 400);
    assert.deepEqual((await call(path('/get'))).Data, before);
    assert.equal((await post('__sim/dice-board', { userId: user.id, fieldPosition: 24 })).status, 400);
});

test('the control and every slot round push the counts', async () => {
    await scenario('dice-board');
    const { call, user } = await sim.player('d-dice-3');
    await call('heartbeat');
    const { socket, messages } = await connect(user.id);
    try {
        await post('__sim/dice-board', { userId: user.id, throws: 5, fieldPosition: 12 });
        await waitFor(() => messages.some((m) => m.type === 'board-game2'));
        const pushed = messages.find((m) => m.type === 'board-game2');
        assert.deepEqual([pushed.s, pushed.target], ['', 'user']);
        assert.deepEqual(pushed.payload, { status: 'running', Progress: 52.2, FieldPosition: 12, AmountThrows: 5 });
        await call('play', { gameId: GAME, minBet: 500, defaultBet: 500 });
        await post('__sim/round', { userId: user.id });
        await waitFor(() => messages.filter((m) => m.type === 'board-game2').length === 2);
    } finally {
        socket.close();
    }
});
