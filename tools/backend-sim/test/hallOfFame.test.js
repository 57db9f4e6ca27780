'use strict';

// The hall of fame: five types by three periods with user and club entries, reward groups and
// the player's own entry, pages that end, and the waiting rewards of "clubs" (status) and
// "winnings" (the overview's RewardItem) until they are collected.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');

const sim = useSim();
const { post } = sim;

async function fresh() {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'default' });
}

test('overviews of every type list three periods, clubs rank the clubs world', async () => {
    await fresh();
    const { call } = await sim.player('d-hof');
    for (const type of ['winnings', 'multipliers', 'clubs', 'club-members', 'achievements']) {
        const { data } = await call('leaderboard2/ranking/overview', { type });
        assert.deepEqual(data.Rankings.map((r) => r.Period), ['week', 'month', 'year'], type);
        assert.equal(data.Rankings[0].Items[0].RefType, type === 'clubs' ? 'club' : 'user', type);
    }
    const users = (await call('leaderboard2/ranking/overview', { type: 'winnings' })).data.Rankings[0].Items;
    assert.ok(users.every((item) => item.ClubId?.startsWith('club-')));
    assert.equal((await call('leaderboard2/ranking/overview', { type: 'nope' })).errors[0].code, 400);
});

test('details carry reward groups and the own entry; pages by skipAmount end', async () => {
    await fresh();
    const { call, user } = await sim.player('d-hof2');
    const { data } = await call('leaderboard2/ranking/detail', { type: 'winnings', period: 'month' });
    assert.equal(data.RewardGroups.length, 2);
    assert.deepEqual([data.CurrentItem.RefId, data.CurrentItem.Position, data.Ranking.Items.length], [user.id, 7, 12]);
    const sizes = [];
    for (const skipAmount of [0, 10, 20, 30]) {
        sizes.push((await call('leaderboard2/ranking/items/get', { type: 'winnings', period: 'week', skipAmount })).data.Items.length);
    }
    assert.deepEqual(sizes, [10, 10, 5, 0]);
    assert.equal((await call('leaderboard2/ranking/detail', { type: 'clubs', period: 'day' })).errors[0].code, 400);
});

test('waiting rewards stay until collected', async () => {
    await fresh();
    const { call } = await sim.player('d-hof3');
    const open = async () => (await call('leaderboard2/ranking/status')).data.RankingStatus.filter((s) => s.HasOpenReward).map((s) => s.Type);
    assert.deepEqual(await open(), ['clubs']);
    assert.equal((await call('leaderboard2/ranking/overview', { type: 'winnings' })).data.RewardItem.Position, 3);
    await call('leaderboard2/ranking/rewards/collect', { type: 'winnings' });
    assert.equal((await call('leaderboard2/ranking/overview', { type: 'winnings' })).data.RewardItem, undefined);
    const collected = await call('leaderboard2/ranking/rewards/collect', { type: 'clubs' });
    assert.deepEqual(collected.data.RankingStatus.filter((s) => s.HasOpenReward), []);
    assert.deepEqual(await open(), []);
});
