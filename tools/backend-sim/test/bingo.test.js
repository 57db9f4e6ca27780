'use strict';

// The bingo event: its heartbeat entry behind the scenario, the seven paths with the whole
// record under "Data", the opt-in and the collection by slot rounds and POST /__sim/bingo with
// their pushes, the upgrade's price check, the round's fixed draw order with clicks, bingo and
// payout, and the slow draws of "bingo-draw-slow".

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');
const bingo = require('../lib/bingo');

const sim = useSim();
const { exchange, post, connect } = sim;
const GAME = '5f1a0c03';

async function scenario(name) {
    await post('__sim/reset', {});
    assert.equal((await exchange('__sim/scenario', { name })).httpStatus, 200);
}

const path = (suffix) => `bingo2/game${suffix}`;

test('the event is listed behind its scenario; the opt-in, rounds and the control collect balls with pushes', async () => {
    await post('__sim/reset', {});
    let { call } = await sim.player('d-bingo-0');
    assert.equal((await call('heartbeat')).events.find((e) => e.event_type === 'bingo2'), undefined);

    await scenario('bingo');
    let user;
    ({ call, user } = await sim.player('d-bingo-1'));
    const entry = (await call('heartbeat')).events.find((e) => e.event_type === 'bingo2');
    assert.equal(entry.slug, 'bingo2-spring');
    const start = (await call(path('/get'))).Data;
    assert.deepEqual([start.Status, start.BallsMax, start.BallsCurrent, start.BallDrawOffset], ['pending', 10, 0, 3]);
    assert.deepEqual(start.TicketBalls, []);
    for (const suffix of ['/start', '/ball/draw', '/collect']) {
        assert.equal((await call(path(suffix))).status, 400, suffix);
    }
    const { socket, messages } = await connect(user.id);
    try {
        await post('__sim/bingo', { userId: user.id, balls: 4 });
        await waitFor(() => messages.some((m) => m.type === 'bingo2'));
        assert.deepEqual(messages[0].payload, { status: 'pending', ballsCurrent: 0, progress: 0 }, 'no balls before the opt-in');
        assert.equal((await call(path('/run'))).Data.Status, 'running');
        assert.equal((await call(path('/run'))).status, 400, 'once');
        await post('__sim/bingo', { userId: user.id, balls: 8 });
        await call('play', { gameId: GAME, minBet: 500, defaultBet: 500 });
        await post('__sim/round', { userId: user.id });
        await waitFor(() => messages.filter((m) => m.type === 'bingo2').length === 3);
        const pushed = messages.filter((m) => m.type === 'bingo2');
        assert.deepEqual([pushed[1].s, pushed[1].target], ['', 'user']);
        assert.deepEqual(pushed[1].payload, { status: 'running', ballsCurrent: 8, progress: 80 });
        assert.deepEqual(pushed[2].payload, { status: 'running', ballsCurrent: 9, progress: 90 });
        await post('__sim/bingo', { userId: user.id, balls: 5 });
        await waitFor(() => messages.filter((m) => m.type === 'bingo2').length === 4);
        assert.deepEqual(messages.filter((m) => m.type === 'bingo2')[3].payload, { status: 'playable', ballsCurrent: 10, progress: 100 });
        assert.equal((await post('__sim/bingo', { userId: user.id, balls: -1 })).status, 400);
    } finally {
        socket.close();
    }
});

test('the upgrade costs its exact price from the wallet; a refusal changes nothing', async () => {
    await scenario('bingo-playable');
    const { call } = await sim.player('d-bingo-2');
    const chips = (await call('heartbeat')).user.wallet.chips;
    const before = (await call(path('/get'))).Data;
    assert.equal(before.Status, 'playable');
    for (const cost of [undefined, bingo.UPGRADE_COST - 1, String(bingo.UPGRADE_COST)]) {
        assert.equal((await call(path('/upgrade'), { upgradeCostAmount: cost })).status, 400, String(cost));
    }
    assert.deepEqual((await call(path('/get'))).Data, before);
    const upgraded = (await call(path('/upgrade'), { upgradeCostAmount: bingo.UPGRADE_COST })).Data;
    assert.deepEqual([upgraded.Status, upgraded.HasUpgraded, upgraded.PayoutBingo[0].Amount], ['started', true, 40000]);
    assert.equal((await call('heartbeat')).user.wallet.chips, chips - bingo.UPGRADE_COST);
});

test('a round draws its ten balls in the fixed order; clicks mark drawn ticket balls; row 2 is a bingo', async () => {
    await scenario('bingo-playable');
    const { call } = await sim.player('d-bingo-3');
    const chips = (await call('heartbeat')).user.wallet.chips;
    const started = (await call(path('/start'))).Data;
    assert.equal(started.Status, 'started');
    assert.equal(started.TicketBalls.length, 25);
    const places = new Set(started.TicketBalls.map((b) => `${b.Column}/${b.Row}`));
    assert.equal(places.size, 25, 'every place once');
    for (const ball of started.TicketBalls) {
        assert.ok(ball.Number > 15 * (ball.Column - 1) && ball.Number <= 15 * ball.Column, `${ball.Number} in column ${ball.Column}`);
    }
    assert.deepEqual(started.TicketBalls, bingo.deal(1).ticket, 'round 1 is seeded');
    const row2 = started.TicketBalls.filter((b) => b.Row === 2).sort((a, b) => a.Column - b.Column).map((b) => b.Number);
    const offTicket = started.TicketBalls.filter((b) => b.Row === 1).map((b) => b.Number);
    assert.equal((await call(path('/ball/click'), { ball: row2[0] })).status, 400, 'not drawn yet');

    const drawn = [];
    let last;
    for (let i = 0; i < 10; ++i) {
        last = (await call(path('/ball/draw'))).Data;
        drawn.push(last.Drawing.at(-1).Number);
    }
    assert.deepEqual([drawn[0], drawn[2], drawn[4], drawn[6], drawn[8]], row2);
    assert.equal(last.Status, 'collectable');
    assert.equal((await call(path('/ball/draw'))).status, 400, 'no eleventh ball');
    const ticketNumbers = new Set(started.TicketBalls.map((b) => b.Number));
    assert.equal(drawn.filter((n) => !ticketNumbers.has(n)).length, 3);
    assert.ok(offTicket.includes(drawn[5]));
    const notOnTicket = drawn.find((n) => !ticketNumbers.has(n));
    assert.equal((await call(path('/ball/click'), { ball: notOnTicket })).status, 400, 'not on the ticket');

    for (const [i, number] of row2.entries()) {
        const clicked = (await call(path('/ball/click'), { ball: number })).Data;
        assert.equal(clicked.HasBingo, i === 4, `after ${i + 1} clicks`);
    }
    const collected = (await call(path('/collect'))).Data;
    assert.deepEqual([collected.Status, collected.BallsCurrent, collected.TicketBalls.length], ['running', 0, 0]);
    assert.equal((await call('heartbeat')).user.wallet.chips, chips + 5 * 500 + 10000);
    assert.equal((await call(path('/collect'))).status, 400, 'once');
});

test('"bingo-draw-slow" answers each draw 4 s late and the others at once', async () => {
    await scenario('bingo-draw-slow');
    const { call } = await sim.player('d-bingo-4');
    await call('heartbeat');
    let since = Date.now();
    await call(path('/start'));
    assert.ok(Date.now() - since < 2000);
    since = Date.now();
    assert.equal((await call(path('/ball/draw'))).Data.Drawing.length, 1);
    assert.ok(Date.now() - since >= 3900, `${Date.now() - since} ms`);
});

test('"bingo-quick" draws one second apart', async () => {
    await scenario('bingo-quick');
    const { call } = await sim.player('d-bingo-5');
    await call('heartbeat');
    assert.deepEqual([(await call(path('/get'))).Data.BallDrawOffset, (await call(path('/start'))).Data.Status], [1, 'started']);
});
