'use strict';

// The personal rudevav leaderboard: the heartbeat's event, the answer of a new player, the
// four paths, the control's pushes of type "league2", the round wins as inventory items and
// the payouts that credit the wallet once.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, connect } = sim;

const PATHS = [
    'league2/leaderboard/user/get',
    'league2/leaderboard/milestone/collect',
    'league2/leaderboard/reward/collect',
    'league2/leaderboard/reward/overview',
];

test('every leaderboard path needs a session', async () => {
    await post('__sim/reset', {});
    for (const p of PATHS) {
        const refused = await post(p, { deviceId: 'd', sessionId: 's-unknown' });
        assert.deepEqual([refused.status, refused.errors[0].code], [403, 6], p);
    }
});

test('a new player is fourth of twelve with one paid and two open goals and no reward', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-league-1');
    const heartbeat = await call('heartbeat');
    assert.ok(heartbeat.events.some((e) => e.event_type === 'personal-rudevavs-leaderboard'));
    const { Data } = await call('league2/leaderboard/user/get');
    assert.equal(Data.Users.length, 12);
    const me = Data.Users.find((u) => u.Id === user.id);
    assert.deepEqual([me.Rank, me.Amount], [4, 830]);
    assert.ok(Data.Users.every((u) => typeof u.AvatarData.Name === 'string'));
    assert.deepEqual(Data.BookingGoals.map((g) => [g.Level, g.State]), [[1, 'finished'], [2, 'open'], [3, 'open']]);
    assert.equal(Data.RoundReward, null);
    assert.equal(Data.UserRewardStatus, '');
    assert.ok(Data.RoundEnd > 7900 && Data.RoundEnd <= 7987, String(Data.RoundEnd));
    assert.equal((await call('league2/leaderboard/milestone/collect')).status, 409);
    assert.equal((await call('league2/leaderboard/reward/collect')).status, 409);
    const overview = (await call('league2/leaderboard/reward/overview')).Data;
    assert.deepEqual(overview.map((p) => p.From), [11, 4, 2, 1]);
});

test('the control pushes "league2" messages; a reached goal and each round win pay once', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-league-2');
    const { socket, messages } = await connect(user.id);
    try {
        const increased = (await post('__sim/my-rudevav-league', { event: 'goal-increased', points: 200 })).r;
        assert.equal(increased.payload.event, 'leaderboard-goal-increased');
        assert.deepEqual([increased.payload.bookingGoal.Level, increased.payload.bookingGoal.State], [2, 'collectable']);
        assert.equal(increased.payload.users.length, 12);
        let answer = (await call('league2/leaderboard/user/get')).Data;
        assert.equal(answer.UserRewardStatus, 'reward-open');

        const chips = (await call('heartbeat')).user.wallet.chips;
        const milestone = await call('league2/leaderboard/milestone/collect');
        assert.deepEqual([milestone.status, milestone.Data.amount], [200, 100000]);
        assert.equal((await call('heartbeat')).user.wallet.chips, chips + 100000);
        await waitFor(() => messages.some((m) => m.type === 'wallet' && m.payload.user.wallet.chips === chips + 100000));
        assert.equal((await call('league2/leaderboard/milestone/collect')).status, 409);

        await post('__sim/my-rudevav-league', { userId: user.id, event: 'round-reward', rank: 3 });
        await post('__sim/my-rudevav-league', { userId: user.id, event: 'round-reward' });
        const heartbeat = await call('heartbeat');
        assert.equal(heartbeat.user.inventory.available['league2-leaderboard-reward'].length, 2);
        answer = (await call('league2/leaderboard/user/get')).Data;
        assert.equal(answer.RoundReward.Rank, 3);
        assert.deepEqual(answer.RoundReward.Items.map((i) => i.Type), ['LeaguePoints', 'chips']);
        assert.equal((await call('league2/leaderboard/reward/collect')).status, 200);
        assert.equal((await call('league2/leaderboard/reward/collect')).status, 200);
        assert.equal((await call('league2/leaderboard/reward/collect')).status, 409);
        assert.equal((await call('league2/leaderboard/user/get')).Data.RoundReward, null);

        for (const event of ['goal-achieved', 'user-reward-open']) {
            assert.equal((await post('__sim/my-rudevav-league', { event })).r.payload.event, `leaderboard-${event}`);
        }
        await waitFor(() => messages.filter((m) => m.type === 'league2').length === 5);
        assert.deepEqual(
            messages.filter((m) => m.type === 'league2').map((m) => m.payload.event),
            [
                'leaderboard-goal-increased',
                'leaderboard-round-reward',
                'leaderboard-round-reward',
                'leaderboard-goal-achieved',
                'leaderboard-user-reward-open',
            ],
        );
        assert.equal((await post('__sim/my-rudevav-league', { event: 'nope' })).status, 400);
    } finally {
        socket.close();
    }
});
