'use strict';

// The achievements: the overview, the categories with their sub-categories, collects, the gem
// shop with its purchases and wallet, the push control and the overview scenario.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useSim, waitFor } = require('./harness');

const sim = useSim();
const { post, exchange, connect } = sim;

const slugs = (list) => list.map((entry) => entry.categorySlug);
const ids = (list) => list.map((a) => `${a.achievementSlug}/${a.gameSlug}`);

test('the overview: four areas, rank 3 with 1200 of 2000 points, two featured with stages to collect', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-ach-1');
    const { data, status } = await call('achievements/user/overview');
    assert.equal(status, 200);
    assert.deepEqual(slugs(data.categories), ['games-general', 'features', 'general', 'games-specific']);
    assert.ok(data.categories.every((c) => c.topLevel));
    assert.equal(data.user.userId, user.id);
    assert.deepEqual([data.user.rank, data.user.achievementPoints, data.user.rankNextPoints], [3, 1200, 2000]);
    assert.deepEqual(ids(data.hotTopics), ['daily-collector/', 'vantaro-hunter/book-of-vantaro']);
    assert.ok(data.hotTopics.every((a) => a.openStages.length > 0));
    assert.equal((await post('achievements/user/overview', { sessionId: 'nope' })).status, 403);
});

test('categories: sub-categories of features and of the games, and achievements in every state', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-ach-2');
    const features = (await call('achievements/user/category', { slug: 'features' })).data;
    assert.equal(features.category.categorySlug, 'features');
    assert.equal(features.categoryParent, null);
    assert.deepEqual(slugs(features.categories), ['features:daily-bonus', 'features:spin-bot']);
    assert.deepEqual(features.achievements, []);

    const games = (await call('achievements/user/category', { slug: 'games-specific' })).data;
    assert.deepEqual(games.categories.map((c) => [c.categorySlug, c.gameSlug, c.gameName]), [
        ['games-specific:book-of-vantaro', 'book-of-vantaro', 'Book of Vantaro'],
        ['games-specific:lucky-sevens', 'lucky-sevens', 'Lucky Sevens'],
    ]);
    assert.ok(games.category.hasUpdates);

    const vantaro = (await call('achievements/user/category', { slug: 'games-specific:book-of-vantaro' })).data;
    assert.equal(vantaro.categoryParent.categorySlug, 'games-specific');
    assert.deepEqual(ids(vantaro.achievements), ['vantaro-hunter/book-of-vantaro']);

    // Not started, running, open to collect and unlocked.
    const general = (await call('achievements/user/category', { slug: 'games-general' })).data.achievements;
    const [notStarted, running] = general;
    assert.deepEqual([notStarted.stage, notStarted.progress, notStarted.stagesAchieved], [1, 0, 0]);
    assert.deepEqual([running.stage, running.progress, running.goal, running.openStages], [2, 3, 8, []]);
    const unlocked = (await call('achievements/user/category', { slug: 'general' })).data.achievements[0];
    assert.equal(unlocked.pointsAchieved, unlocked.pointsTotal);
    const daily = (await call('achievements/user/category', { slug: 'features:daily-bonus' })).data.achievements[0];
    assert.deepEqual(daily.openStages, [1, 2]);
    assert.equal(daily.openRewards[0].type, 'cosmetic');

    assert.equal((await call('achievements/user/category', { slug: 'nothing' })).status, 404);
    assert.deepEqual(ids((await call('achievements/user/search', { phrase: 'vantaro' })).data.achievements),
        ['vantaro-hunter/book-of-vantaro', 'vantaro-hunter/lucky-sevens']);
    assert.equal((await call('achievements/user/summary')).data.user.rank, 3);
});

test('a collect moves the open stages to collected and credits their points and gems', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-ach-3');
    const collected = await call('achievements/user/stages/collect', { achievementSlug: 'vantaro-hunter', gameSlug: 'book-of-vantaro' });
    assert.equal(collected.status, 200);
    assert.deepEqual(collected.data.achievement.openStages, []);
    assert.equal(collected.data.achievement.gameSlug, 'book-of-vantaro');
    assert.equal(collected.data.category.categorySlug, 'games-specific:book-of-vantaro');
    assert.equal(collected.data.categoryParent.categorySlug, 'games-specific');
    assert.equal(collected.data.user.achievementPoints, 1250);
    assert.equal(collected.data.user.achievementGems, 125);
    assert.equal((await call('achievements/user/stages/collect', { achievementSlug: 'vantaro-hunter', gameSlug: 'book-of-vantaro' })).status, 400);

    // Without a game: the achievement that has none.
    const daily = await call('achievements/user/stages/collect', { achievementSlug: 'daily-collector' });
    assert.deepEqual([daily.data.achievement.openStages, daily.data.achievement.openRewards], [[], []]);
    assert.equal(daily.data.user.achievementPoints, 1400);
    assert.equal(daily.data.user.rank, 3);
    assert.equal((await call('achievements/user/stages/collect', { achievementSlug: 'nope' })).status, 400);
});

test('the gem shop: a timed offer, limits and a rank requirement; a purchase lowers the gems', async () => {
    await post('__sim/reset', {});
    const { call } = await sim.player('d-ach-4');
    const init = await call('premiumshop/userinit');
    assert.deepEqual(init.payload.wallet.currencies.find((c) => c.currency === 'achievement-gems').amount, 120);

    assert.equal((await call('premiumshop/items')).payload.items.length, 5);
    const shop = (await call('premiumshop/items', { currency: 'achievement-gems' })).payload;
    assert.ok(shop.compositionEnd > Date.now());
    assert.equal(shop.achievementsRank, 3);
    assert.deepEqual(shop.items.map((i) => [i.id, i.prize, i.maximum, i.requirements.achievementRank]),
        [[501, 50, 0, 0], [502, 80, 3, 0], [503, 100, 1, 4]]);

    const bought = await call('premiumshop/bookItem', { itemId: 501 });
    assert.equal(bought.status, 200);
    assert.deepEqual(bought.payload.wallet.currencies.map((c) => c.currency), ['trophies', 'achievement-gems']);
    assert.equal(bought.payload.wallet.currencies[1].amount, 70);
    assert.equal(bought.payload.boughtItem.bought, 1);
    // [item, API error code]
    for (const [itemId, code] of [[503, 403], [502, 303], [999, 404]]) {
        assert.equal((await call('premiumshop/bookItem', { itemId })).errors[0].code, code, String(itemId));
    }
    assert.equal((await call('premiumshop/bookItem', { itemId: 'x' })).status, 400);
    assert.equal((await call('premiumshop/userinit')).payload.wallet.currencies[1].amount, 70);
});

test('a push finishes the achievement or its stage and sends it as "_user_achievements"', async () => {
    await post('__sim/reset', {});
    const { call, user } = await sim.player('d-ach-5');
    const { socket, messages } = await connect(user.id);
    try {
        const pushed = await post('__sim/achievement', { event: 'stage-finished' });
        assert.equal(pushed.r.delivered, 1);
        assert.deepEqual([pushed.r.achievement.stage, pushed.r.achievement.openStages], [3, [2]]);
        const finished = await post('__sim/achievement', { userId: user.id });
        assert.equal(finished.r.event, 'achievement-finished');
        assert.deepEqual(finished.r.achievement.openStages, [2, 3]);
        assert.equal(finished.r.achievement.pointsAchieved, finished.r.achievement.pointsTotal);
        await waitFor(() => messages.length === 2);
        assert.deepEqual(messages.map((m) => [m.s, m.target, m.type, m.payload.event]), [
            ['', 'user', 'achievements', 'stage-finished'],
            ['', 'user', 'achievements', 'achievement-finished'],
        ]);
        assert.equal(messages[1].payload.achievement.achievementSlug, 'spin-master');
        // Stored: the category answer shows the pushed state.
        const general = (await call('achievements/user/category', { slug: 'games-general' })).data.achievements;
        assert.deepEqual(general[1].openStages, [2, 3]);

        const other = await post('__sim/achievement', { slug: 'first-spin', event: 'seen' });
        assert.deepEqual(other.r.achievement.openStages, []);
        for (const body of [{ slug: 'nope' }, { userId: 'nobody' }, { event: 7 }]) {
            assert.equal((await exchange('__sim/achievement', body)).httpStatus, 400, JSON.stringify(body));
        }
    } finally {
        socket.close();
    }
});

test('the scenario achievements-overview-403 refuses every overview and nothing else', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'achievements-overview-403' });
    try {
        const { call } = await sim.player('d-ach-6');
        for (let i = 0; i < 2; ++i) {
            assert.deepEqual(await call('achievements/user/overview'), { status: 403, errors: [{ code: 403 }] });
        }
        assert.equal((await call('achievements/user/summary')).status, 200);
    } finally {
        await post('__sim/scenario', { name: 'default' });
    }
});

test('the scenario achievements-collect-fails refuses every collect with HTTP 500 and keeps the stages open', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'achievements-collect-fails' });
    try {
        const { call, sessionId } = await sim.player('d-ach-7');
        const refused = await exchange('achievements/user/stages/collect', { deviceId: 'd-ach-7', sessionId, achievementSlug: 'daily-collector' });
        assert.equal(refused.httpStatus, 500);
        const daily = (await call('achievements/user/category', { slug: 'features:daily-bonus' })).data.achievements[0];
        assert.deepEqual(daily.openStages, [1, 2]);
    } finally {
        await post('__sim/scenario', { name: 'default' });
    }
});

test('the scenario achievements-offer-ended answers an offer that ended before each answer', async () => {
    await post('__sim/reset', {});
    await post('__sim/scenario', { name: 'achievements-offer-ended' });
    try {
        const { call } = await sim.player('d-ach-8');
        for (let i = 0; i < 2; ++i) {
            const before = Date.now();
            const { payload } = await call('premiumshop/items', { currency: 'achievement-gems' });
            assert.ok(payload.compositionEnd < before, `${payload.compositionEnd} < ${before}`);
            assert.equal(payload.items.length, 3);
        }
    } finally {
        await post('__sim/scenario', { name: 'default' });
    }
});
