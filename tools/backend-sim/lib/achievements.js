'use strict';

// The players' achievements ("achievements/user/..."), their gem shop ("premiumshop/items" and
// "premiumshop/bookItem" with the currency "achievement-gems") and the gem balance of
// "premiumshop/userinit". Every player starts with the same book (made at the first look):
//
//   four areas "games-general", "features", "general", "games-specific"; the sub-categories
//   "features:daily-bonus", "features:spin-bot" and one per game of "games-specific"
//   ("games-specific:book-of-vantaro", "games-specific:lucky-sevens", with gameSlug/gameName);
//   achievements in every state: not started ("first-spin"), running ("spin-master"), stages
//   open to collect ("daily-collector", "vantaro-hunter" bound to book-of-vantaro),
//   unlocked ("big-winner"); "vantaro-hunter" of lucky-sevens shares the slug of another game.
//   Rank 3 with 1200 of the 2000 points of rank 4; 120 gems.
//
// A collect moves the open stages to collected and credits their points and gems. A push
// (POST /__sim/achievement) finishes the achievement ("achievement-finished": every stage
// reached, the new ones open) or its current stage ("stage-finished") and sends it as
// "_user_achievements" {"payload": {"achievement", "event"}}.

const players = require('./players');
const trophyShop = require('./trophyShop');

const GEMS_CURRENCY = 'achievement-gems';
const AREAS = ['games-general', 'features', 'general', 'games-specific'];
const SUB_CATEGORIES = [
    { slug: 'features:daily-bonus', sort: 1 },
    { slug: 'features:spin-bot', sort: 2 },
    { slug: 'games-specific:book-of-vantaro', sort: 1, gameSlug: 'book-of-vantaro', gameName: 'Book of Vantaro' },
    { slug: 'games-specific:lucky-sevens', sort: 2, gameSlug: 'lucky-sevens', gameName: 'Lucky Sevens' },
];
const RANKS = [0, 300, 700, 1000, 2000, 5000];
const OFFER_SECONDS = 2 * 24 * 3600;
const HOT_TOPICS = ['daily-collectorfeatures:daily-bonus', 'vantaro-huntergames-specific:book-of-vantarobook-of-vantaro'];

// Stages of goals, each with its points and gems.
function stages(list) {
    return list.map(([goal, points, gems], i) => ({ stage: i + 1, goal, points, gems, rewards: [], finished: null, collected: null }));
}

// An achievement with `reached` stages finished (of which `open` are not collected) and
// `progress` towards the next one.
function achievement(slug, categorySlug, list, { reached = 0, open = [], progress = 0, gameSlug = '', sort = 0, created = 0, rewards = [] }) {
    const table = stages(list);
    const now = Math.floor(Date.now() / 1000);
    for (const stage of table.slice(0, reached)) {
        stage.finished = now - 3600;
        stage.collected = open.includes(stage.stage) ? null : now - 1800;
    }
    const a = {
        achievementSlug: slug,
        categorySlug,
        status: 'active',
        gameSlug,
        stages: table,
        openStages: open,
        openRewards: rewards,
        sortDefault: sort,
        created,
        isNew: false,
        finishingRate: 12,
        finished: null,
        collected: null,
    };
    settle(a, progress);
    return a;
}

// The totals and the current stage from the stage table.
function settle(a, progress) {
    const reached = a.stages.filter((s) => s.finished !== null);
    const sum = (list, key) => list.reduce((total, s) => total + s[key], 0);
    a.stagesTotal = a.stages.length;
    a.stagesAchieved = reached.length;
    a.pointsTotal = sum(a.stages, 'points');
    a.pointsAchieved = sum(reached, 'points');
    a.gemsTotal = sum(a.stages, 'gems');
    a.gemsAchieved = sum(reached, 'gems');
    const current = a.stages[Math.min(reached.length, a.stages.length - 1)];
    a.stage = current.stage;
    a.goal = current.goal;
    a.progress = reached.length === a.stages.length ? current.goal : progress;
    a.finished = reached.length === a.stages.length ? Math.floor(Date.now() / 1000) : null;
}

function book() {
    const hat = { type: 'cosmetic', subType: 'hat', amount: '1', data: 'hat-cowboy', path: 'Hat' };
    return {
        rankPoints: 1200,
        gems: 120,
        bought: {},
        offerEnd: Date.now() + OFFER_SECONDS * 1000,
        achievements: [
            achievement('first-spin', 'games-general', [[10, 50, 5], [100, 100, 10]], { sort: 1, created: 100 }),
            achievement('spin-master', 'games-general', [[5, 50, 5], [8, 100, 10], [20, 200, 20]], { reached: 1, progress: 3, sort: 2, created: 200 }),
            achievement('daily-collector', 'features:daily-bonus', [[1, 50, 5], [3, 100, 10], [7, 200, 20]], { reached: 2, open: [1, 2], progress: 5, sort: 1, created: 300, rewards: [hat] }),
            achievement('bot-runner', 'features:spin-bot', [[25, 100, 10]], { sort: 1, created: 150 }),
            achievement('big-winner', 'general', [[1, 100, 10], [5, 300, 30]], { reached: 2, sort: 1, created: 50 }),
            achievement('vantaro-hunter', 'games-specific:book-of-vantaro', [[10, 50, 5], [50, 150, 15]], { reached: 1, open: [1], progress: 20, gameSlug: 'book-of-vantaro', sort: 1, created: 400 }),
            achievement('vantaro-hunter', 'games-specific:lucky-sevens', [[10, 50, 5], [50, 150, 15]], { gameSlug: 'lucky-sevens', sort: 1, created: 400 }),
        ],
    };
}

function bookOf(player) {
    if (!player.achievements) {
        player.achievements = book();
    }
    return player.achievements;
}

const dictId = (a) => `${a.achievementSlug}${a.categorySlug}${a.gameSlug}`;
const inCategory = (slug, categorySlug) => categorySlug === slug || categorySlug.startsWith(`${slug}:`);
const hasOpen = (a) => a.openStages.length > 0 || a.openRewards.length > 0;

function userOf(player) {
    const b = bookOf(player);
    const rank = RANKS.filter((points) => points <= b.rankPoints).length - 1;
    const next = Math.min(rank + 1, RANKS.length - 1);
    return {
        userId: player.id,
        achievementAmount: b.achievements.filter((a) => a.pointsAchieved === a.pointsTotal).length,
        achievementStages: b.achievements.reduce((total, a) => total + a.stagesAchieved, 0),
        achievementPoints: b.rankPoints,
        achievementGems: b.gems,
        hasUpdates: b.achievements.some(hasOpen),
        rank,
        rankNext: next,
        rankNextPoints: RANKS[next],
        initialAchievementGems: 120,
    };
}

function categoryOf(player, slug) {
    const b = bookOf(player);
    const sub = SUB_CATEGORIES.find((c) => c.slug === slug);
    if (!sub && !AREAS.includes(slug)) {
        return null;
    }
    const members = b.achievements.filter((a) => inCategory(slug, a.categorySlug));
    const sum = (list, key) => list.reduce((total, a) => total + a[key], 0);
    const unlocked = members.filter((a) => a.pointsAchieved === a.pointsTotal);
    return {
        categorySlug: slug,
        topLevel: !sub,
        totalAchievementStages: sum(members, 'stagesTotal'),
        totalAchievementAmount: members.length,
        totalAchievementPoints: sum(members, 'pointsTotal'),
        userAchievementStages: sum(members, 'stagesAchieved'),
        userAchievementAmount: unlocked.length,
        userAchievementPoints: sum(members, 'pointsAchieved'),
        userAchievementGems: sum(members, 'gemsAchieved'),
        totalAchievementGems: sum(members, 'gemsTotal'),
        hasUpdates: members.some(hasOpen),
        sortDefault: sub ? sub.sort : AREAS.indexOf(slug) + 1,
        created: 0,
        gameSlug: sub?.gameSlug ?? '',
        gameName: sub?.gameName ?? '',
    };
}

function parentOf(player, slug) {
    const colon = slug.indexOf(':');
    return colon > 0 ? categoryOf(player, slug.slice(0, colon)) : null;
}

function overview(player) {
    const b = bookOf(player);
    return {
        user: userOf(player),
        categories: AREAS.map((slug) => categoryOf(player, slug)),
        hotTopics: b.achievements.filter((a) => HOT_TOPICS.includes(dictId(a))),
    };
}

// The category answer, or null for an unknown slug.
function category(player, slug) {
    const own = categoryOf(player, slug);
    if (!own) {
        return null;
    }
    return {
        user: userOf(player),
        category: own,
        categoryParent: parentOf(player, slug),
        achievements: bookOf(player).achievements.filter((a) => a.categorySlug === slug),
        categories: SUB_CATEGORIES.filter((c) => c.slug.startsWith(`${slug}:`)).map((c) => categoryOf(player, c.slug)),
    };
}

function search(player, phrase) {
    const text = String(phrase ?? '').toLowerCase();
    return { achievements: bookOf(player).achievements.filter((a) => text !== '' && a.achievementSlug.includes(text)) };
}

// Finds the achievement of the slug, bound to the game when one is given (else the one
// without a game, or the first of that slug).
function find(player, slug, gameSlug) {
    const all = bookOf(player).achievements.filter((a) => a.achievementSlug === slug);
    if (gameSlug) {
        return all.find((a) => a.gameSlug === gameSlug) ?? null;
    }
    return all.find((a) => a.gameSlug === '') ?? all[0] ?? null;
}

// Collects the open stages; {error} when there is nothing to collect.
function collect(player, slug, gameSlug) {
    const a = find(player, slug, gameSlug);
    if (!a) {
        return { error: 'Unknown achievement' };
    }
    if (!hasOpen(a)) {
        return { error: 'Nothing to collect' };
    }
    const b = bookOf(player);
    const now = Math.floor(Date.now() / 1000);
    for (const number of a.openStages) {
        const stage = a.stages.find((s) => s.stage === number);
        if (stage) {
            stage.collected = now;
            b.rankPoints += stage.points;
            b.gems += stage.gems;
        }
    }
    a.openStages = [];
    a.openRewards = [];
    return {
        data: {
            user: userOf(player),
            category: categoryOf(player, a.categorySlug),
            categoryParent: parentOf(player, a.categorySlug),
            achievement: a,
        },
    };
}

function shopItems(player) {
    const b = bookOf(player);
    const item = (id, prize, maximum, rewards, requirements = { userLevel: 0, achievementRank: 0 }) => ({
        id,
        composition: 7,
        title: `item-${id}`,
        description: `achievements.shop_item_${id}`,
        prize,
        created: '2026-12-01T00:00:00Z',
        image: '',
        currency: GEMS_CURRENCY,
        slug: id,
        requirements,
        rewards,
        maximum,
        bought: b.bought[id] ?? 0,
    });
    return [
        item(501, 50, 0, [{ type: 'chips', amount: '100000' }]),
        item(502, 80, 3, [{ type: 'rudevavJoker', amount: '5' }]),
        item(503, 100, 1, [{ type: 'chips', amount: '1000000' }], { userLevel: 0, achievementRank: 4 }),
    ];
}

function shopData(player) {
    // A player of the scenario "achievements-offer-ended" always gets an offer past its end.
    const compositionEnd = player.gemShopEnded ? Date.now() - 60000 : bookOf(player).offerEnd;
    return { items: shopItems(player), compositionEnd, achievementsRank: userOf(player).rank };
}

// The wallet block of "premiumshop/userinit" and of a purchase: trophies, then the gems.
function wallet(player) {
    return {
        amount: trophyShop.trophiesOf(player),
        userId: player.id,
        currencies: [
            { amount: trophyShop.trophiesOf(player), currency: 'trophies' },
            { amount: bookOf(player).gems, currency: GEMS_CURRENCY },
        ],
    };
}

// Buys a gem shop item; {error: [code, text]} when it cannot be bought.
function buy(player, itemId) {
    const b = bookOf(player);
    const item = shopItems(player).find((i) => i.id === itemId);
    if (!item) {
        return { error: [404, 'Unknown item'] };
    }
    if (item.maximum > 0 && item.bought >= item.maximum) {
        return { error: [409, 'Sold out'] };
    }
    if (userOf(player).rank < item.requirements.achievementRank) {
        return { error: [403, 'Rank too low'] };
    }
    if (b.gems < item.prize) {
        return { error: [303, 'Not enough gems'] };
    }
    b.gems -= item.prize;
    b.bought[itemId] = item.bought + 1;
    return { payload: { wallet: wallet(player), boughtItem: shopItems(player).find((i) => i.id === itemId) } };
}

// Applies the event to the achievement (another event text changes nothing).
function advance(a, event) {
    const now = Math.floor(Date.now() / 1000);
    const open = a.stages.filter((s) => s.finished === null);
    const finishing = event === 'achievement-finished' ? open : event === 'stage-finished' ? open.slice(0, 1) : [];
    for (const stage of finishing) {
        stage.finished = now;
        a.openStages.push(stage.stage);
    }
    if (finishing.length > 0) {
        settle(a, 0);
    }
}

// Pushes a change of the player's achievement; throws for a bad request.
async function push(state, sockets, request = {}) {
    const player = players.playerFor(state, request);
    const slug = request.slug ?? 'spin-master';
    if (typeof slug !== 'string') {
        throw new Error('"slug" must be a text');
    }
    const event = request.event ?? 'achievement-finished';
    if (typeof event !== 'string') {
        throw new Error('"event" must be a text');
    }
    const a = find(player, slug, request.gameSlug);
    if (!a) {
        throw new Error(`"${slug}" names no achievement`);
    }
    advance(a, event);
    const message = { s: '', target: 'user', type: 'achievements', payload: { achievement: a, event } };
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return { delivered, userId: player.id, achievement: a, event };
}

module.exports = { GEMS_CURRENCY, overview, category, search, userOf, collect, shopData, wallet, buy, push, dictId };
