'use strict';

// The league: the heartbeat's "league2" block of a new player, the unlock level that lets the
// player reach it, the eleven divisions of the ladder, the finale scenario whose reward
// collects once into the balance, and the scenario whose ladder call fails.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim } = require('./harness');

const sim = useSim();
const { post } = sim;

test('both league paths need a session', async () => {
    await post('__sim/reset', {});
    for (const p of ['league2/division/get/path', 'league2/season/reward/collect']) {
        const refused = await post(p, { deviceId: 'd', sessionId: 's-unknown' });
        assert.deepEqual([refused.status, refused.errors[0].code], [403, 6], p);
    }
});

test('a new player stands fourth in division 8 of a running season with nothing to collect', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-league2-1');
    const heartbeat = await call('heartbeat');
    const { user, seasonCurrent, seasonPrevious } = heartbeat.league2;
    assert.deepEqual([user.division, user.rank, user.score], [8, 4, 1200]);
    const now = Math.floor(Date.now() / 1000);
    assert.ok(seasonCurrent.started < now && seasonCurrent.ended - now > 3 * 86400, JSON.stringify(seasonCurrent));
    assert.equal(seasonPrevious.collected, true);
    assert.ok(heartbeat.featureList.league.unlockLevel <= heartbeat.user.level);
    assert.equal((await call('league2/season/reward/collect')).status, 409);
});

test('the ladder has eleven divisions best first, two of them with ranked players', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-league2-2');
    const { Divisions } = (await call('league2/division/get/path')).Data;
    assert.deepEqual(Divisions.map((d) => d.DivisionId), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]);
    const detailed = Divisions.filter((d) => d.RankingDetails !== null).map((d) => d.DivisionId);
    assert.deepEqual(detailed, [7, 8]);
    const own = Divisions[7];
    assert.deepEqual([own.RankingDetails.PromotionRank, own.RankingDetails.RelegationRank], [3, 18]);
    const me = own.RankingUsers.find((u) => u.UserId === user.id);
    assert.equal(me.Rank, 4);
    const urls = own.RankingUsers.map((u) => u.AvatarUrl);
    assert.ok(urls.some((u) => u.startsWith('http://')) && urls.some((u) => u.startsWith('/avatars/')));
    assert.ok(Divisions.every((d) => d.RankingDetails !== null || d.RankingUsers.length === 0));
});

test('the finale scenario leaves the previous season uncollected until one collect pays it', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'league-finale' });
    try {
        const { call } = await sim.player('d-league2-3');
        const before = await call('heartbeat');
        assert.deepEqual([before.league2.seasonPrevious.collected, before.league2.seasonPrevious.reward], [false, 50000]);
        const collected = await call('league2/season/reward/collect');
        assert.equal(collected.data.balance, before.user.wallet.chips + 50000);
        const after = await call('heartbeat');
        assert.equal(after.league2.seasonPrevious.collected, true);
        assert.equal(after.user.wallet.chips, collected.data.balance);
        assert.equal((await call('league2/season/reward/collect')).status, 409);
    } finally {
        await post('__sim/scenario', { name: 'default' });
    }
});

test('the failing scenario answers the ladder with HTTP 500', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'league-path-fails' });
    try {
        const { call } = await sim.player('d-league2-4');
        assert.equal((await call('league2/division/get/path')).status, 500);
    } finally {
        await post('__sim/scenario', { name: 'default' });
    }
});
