'use strict';

// The players' journeys ("journey3/"): a journey runs on one of three maps for a time, over
// eight nodes: six slot-game nodes with two tasks each (one star each: 12 stars), a milestone
// after the third game node and the final chest. A new player has no journey (status Finished,
// no map). The map selector offers "forest-trail" (free), "desert-run" (50 jokers) and
// "ocean-voyage" (a shop item of price point 499); each map has its pack
// "rudevavjourney/<slug>" (cdn-src/dlc).
//
// Nodes open one after the other: a game node runs once the one before is finished (its
// stars collected, or the milestone collected); the milestone needs 6 collected stars
// (Restricted before), the final node all 12. Rounds of a running game node's game move its
// spin task by 10 % and its win task by the win's share of 100 000; each round's change is
// pushed as "task-progress", a task reaching 100 % as "task-achieved" ("_user_journey3").
//
//   POST /__sim/journey {"userId"?, "taskId", "progress"}   sets a task's progress and pushes
//
// Calls: "journey/get-v2" (the status), "map-selector/get", "map-selector/select" {"map",
// "price"} (a joker map takes exactly its price and needs the jokers, a money map refuses:
// 400), "/journey3/map-selector/buy" {"map"} (a money map's cart; its store close starts the
// journey), "node/tasks/get" {"slug"}, "node/task/finish" {"slug", "taskId"} (10 jokers: 400
// without them), "node/task/collect" {"slug", "taskId"} (an achieved task; answers the full
// status), "node/reward/collect" {"slug"} (a running milestone or final node; the final one
// ends the journey).

const players = require('./players');

const TASK_FINISH_PRICE = 10;
const SPIN_STEP = 10;
const WIN_GOAL = 100000;
const MILESTONE_STARS = 6;
const NODE_GAMES = { 1: 'lucky-sevens', 2: 'book-of-vantaro', 3: 'joker-wild', 5: 'spin-city', 6: 'club-fruits', 7: 'joker-sevens' };
const MILESTONE = 4;
const FINAL = 8;

const MAPS = [
    { Slug: 'forest-trail', Name: 'Forest Trail', Duration: 3 * 86400, JokerPrice: 0, DifficultyLevel: 2, RewardLevel: 3, NewMap: true, TimeLimited: false, ShopItem: null },
    { Slug: 'desert-run', Name: 'Desert Run', Duration: 5 * 86400, JokerPrice: 50, DifficultyLevel: 3, RewardLevel: 4, NewMap: false, TimeLimited: true, ShopItem: null },
    {
        Slug: 'ocean-voyage', Name: 'Ocean Voyage', Duration: 7 * 86400, JokerPrice: 0, DifficultyLevel: 4, RewardLevel: 5, NewMap: false, TimeLimited: false,
        ShopItem: { Slug: 'journey-ocean-voyage', Price: 4.99, PriceWas: '', PriceFormat: '{0} €', Currency: 'EUR', CurrencyIso: 'EUR', MobileUsdPrice: 499 },
    },
];

function now() {
    return Math.floor(Date.now() / 1000);
}

function store(state) {
    if (!state.journey) {
        state.journey = { carts: new Map(), nextCart: 1 };
    }
    return state.journey;
}

function journeyOf(player) {
    return player.journey ?? null;
}

function newTasks(index) {
    return [
        { id: index * 10 + 1, status: 0, type: 'spin-count', goal: 10, progress: 0, conditions: { minWin: 0, minBet: 0, winType: '' }, rewards: [{ type: 'chips', amount: '5000' }], isGoldenSlotUsable: false, i18nTitle: 'Spin 10 times' },
        { id: index * 10 + 2, status: 0, type: 'win-amount-sum', goal: WIN_GOAL, progress: 0, conditions: { minWin: 0, minBet: 0, winType: '' }, rewards: [{ type: 'chips', amount: '10000' }], isGoldenSlotUsable: true, i18nTitle: 'Win 100 000 chips' },
    ];
}

function startJourney(player, slug) {
    const map = MAPS.find((m) => m.Slug === slug);
    const nodes = [];
    for (let index = 1; index <= FINAL; ++index) {
        if (NODE_GAMES[index]) {
            nodes.push({ slug: index, type: 'task-game', game: NODE_GAMES[index], tasks: newTasks(index), rewards: [], starsMin: 0, collected: false });
        } else if (index === MILESTONE) {
            nodes.push({ slug: index, type: 'reward-milestone', game: '', tasks: [], rewards: [{ type: 'chips', amount: '50000' }], starsMin: MILESTONE_STARS, collected: false });
        } else {
            nodes.push({ slug: index, type: 'reward-final', game: '', tasks: [], rewards: [{ type: 'chips', amount: '250000' }, { type: 'jokers', amount: '25' }], starsMin: 12, collected: false });
        }
    }
    player.journey = { map: slug, started: now(), expired: now() + map.Duration, duration: map.Duration, nodes, finished: false };
    return player.journey;
}

function starsOf(node) {
    const achieved = node.tasks.filter((t) => t.status === 1).length;
    const collected = node.tasks.filter((t) => t.status === 2).length;
    return { total: node.tasks.length, achieved, collected };
}

function totals(journey) {
    const all = journey.nodes.map(starsOf);
    return {
        total: all.reduce((s, n) => s + n.total, 0),
        achieved: all.reduce((s, n) => s + n.achieved, 0),
        collected: all.reduce((s, n) => s + n.collected, 0),
    };
}

// 0 Locked, 1 Restricted, 2 Running, 3 Finished.
function nodeStatus(journey, node) {
    const stars = starsOf(node);
    const done = node.tasks.length > 0 ? stars.collected === stars.total : node.collected;
    if (done) {
        return 3;
    }
    const i = journey.nodes.indexOf(node);
    const before = i === 0 ? null : journey.nodes[i - 1];
    const open = !before || nodeStatus(journey, before) === 3;
    if (!open) {
        return 0;
    }
    if (node.starsMin > 0 && totals(journey).collected < node.starsMin) {
        return 1;
    }
    return 2;
}

function nodeData(journey, node) {
    const stars = starsOf(node);
    return {
        slug: node.slug,
        status: nodeStatus(journey, node),
        type: node.type,
        starsTotal: stars.total,
        starsAchieved: stars.achieved,
        starsCollected: stars.collected,
        game: node.game,
        rewards: node.rewards,
        requirements: { starsMin: node.starsMin },
    };
}

function statusData(player) {
    const journey = journeyOf(player);
    const prices = { ExpireUnlock: 20, TaskFinish: TASK_FINISH_PRICE, MapBuy: 50 };
    if (!journey || journey.finished) {
        return {
            Status: 4, Map: journey ? journey.map : '', Duration: 0, StarsTotal: 0, StarsAchieved: 0, StarsCollected: 0,
            Started: 0, Expired: 0, Nodes: [], LastJourney: null, NextJourney: null, JokerPrices: prices,
        };
    }
    const t = totals(journey);
    const expired = now() >= journey.expired;
    return {
        Status: expired ? 0 : 2,
        Map: journey.map,
        Duration: journey.duration,
        StarsTotal: t.total,
        StarsAchieved: t.achieved,
        StarsCollected: t.collected,
        Started: journey.started,
        Expired: journey.expired,
        Nodes: journey.nodes.map((n) => nodeData(journey, n)),
        LastJourney: null,
        NextJourney: null,
        JokerPrices: prices,
    };
}

function running(player) {
    const journey = journeyOf(player);
    return journey && !journey.finished && now() < journey.expired ? journey : null;
}

function mapsData(player) {
    const current = running(player);
    return {
        Maps: MAPS.map((m) => ({
            Status: current && current.map === m.Slug ? 2 : m.JokerPrice > 0 || m.ShopItem ? 1 : 0,
            ...m,
        })),
        Next: null,
        Last: null,
    };
}

function findNode(journey, slug) {
    return journey ? journey.nodes.find((n) => n.slug === slug) ?? null : null;
}

function findTask(journey, slug, taskId) {
    const node = findNode(journey, slug);
    return node ? node.tasks.find((t) => t.id === taskId) ?? null : null;
}

function credit(player, rewards) {
    for (const r of rewards) {
        if (r.type === 'chips') {
            player.chips += Number(r.amount);
        } else if (r.type === 'jokers') {
            player.jokers += Number(r.amount);
        }
    }
}

// --- Calls: { data } or { error: [httpStatus, message] }

function select(player, body) {
    const map = MAPS.find((m) => m.Slug === body.map);
    if (!map) {
        return { error: [400, 'Unknown map'] };
    }
    if (map.ShopItem) {
        return { error: [400, 'This map is sold in the store'] };
    }
    if (!Number.isSafeInteger(body.price) || body.price !== map.JokerPrice) {
        return { error: [400, 'Wrong price'] };
    }
    if (player.jokers < map.JokerPrice) {
        return { error: [400, 'Not enough jokers'] };
    }
    player.jokers -= map.JokerPrice;
    startJourney(player, map.Slug);
    return { data: {} };
}

function buy(state, player, body) {
    const map = MAPS.find((m) => m.Slug === body.map);
    if (!map || !map.ShopItem) {
        return { error: [400, 'This map is not sold'] };
    }
    const journey = store(state);
    const cartId = `journey-cart-${String(journey.nextCart++).padStart(4, '0')}`;
    journey.carts.set(cartId, { userId: player.id, map: map.Slug });
    return { data: { Data: { ShoppingCartId: cartId } } };
}

// A store close of a map's cart starts its journey.
function onPurchaseClosed(state, player, cart) {
    const carts = store(state).carts;
    const entry = cart && cart.cartId ? carts.get(cart.cartId) : null;
    if (entry && entry.userId === player.id) {
        carts.delete(cart.cartId);
        startJourney(player, entry.map);
    }
}

function tasksOf(player, body) {
    const node = findNode(running(player), body.slug);
    if (!node) {
        return { error: [400, 'Unknown node'] };
    }
    return { data: { data: node.tasks } };
}

function finishTask(player, body) {
    const journey = running(player);
    const task = findTask(journey, body.slug, body.taskId);
    if (!task || task.status !== 0) {
        return { error: [400, 'No running task'] };
    }
    if (player.jokers < TASK_FINISH_PRICE) {
        return { error: [400, 'Not enough jokers'] };
    }
    player.jokers -= TASK_FINISH_PRICE;
    task.progress = 100;
    task.status = 1;
    return { data: { data: findNode(journey, body.slug).tasks } };
}

function collectTask(player, body) {
    const task = findTask(running(player), body.slug, body.taskId);
    if (!task || task.status !== 1) {
        return { error: [400, 'No achieved task'] };
    }
    task.status = 2;
    credit(player, task.rewards);
    return { data: { Data: statusData(player) } };
}

function collectNode(player, body) {
    const journey = running(player);
    const node = findNode(journey, body.slug);
    if (!node || node.tasks.length > 0 || node.collected || nodeStatus(journey, node) !== 2) {
        return { error: [400, 'Nothing to collect'] };
    }
    node.collected = true;
    credit(player, node.rewards);
    if (node.type === 'reward-final') {
        journey.finished = true;
    }
    return { data: {} };
}

// --- Pushes

async function pushTasks(sockets, player, event, tasks) {
    if (tasks.length === 0) {
        return { delivered: 0 };
    }
    const payload = { event, nodes: [{ tasks: tasks.map((t) => ({ id: t.id, progress: t.progress })) }] };
    const message = { s: '', target: 'user', type: 'journey3', payload };
    return sockets.push({ userId: player.id, event: 'message', args: [message] });
}

// Moves a task and pushes its progress, and its achievement when it reaches 100 %.
async function moveTasks(sockets, player, changes) {
    const moved = [];
    const achieved = [];
    for (const [task, progress] of changes) {
        if (task.status !== 0) {
            continue;
        }
        task.progress = Math.max(0, Math.min(100, progress));
        moved.push(task);
        if (task.progress >= 100) {
            task.status = 1;
            achieved.push(task);
        }
    }
    const { delivered } = await pushTasks(sockets, player, 'task-progress', moved);
    await pushTasks(sockets, player, 'task-achieved', achieved);
    return { delivered, moved: moved.map((t) => t.id), achieved: achieved.map((t) => t.id) };
}

// After a round of a game: the running node of that game moves its tasks.
async function afterRound(sockets, player, gameSlug, win) {
    const journey = running(player);
    const node = journey ? journey.nodes.find((n) => n.game === gameSlug && nodeStatus(journey, n) === 2) : null;
    if (!node) {
        return;
    }
    const changes = [];
    for (const task of node.tasks) {
        if (task.type === 'spin-count') {
            changes.push([task, task.progress + SPIN_STEP]);
        } else if (task.type === 'win-amount-sum' && win > 0) {
            changes.push([task, task.progress + Math.ceil((win * 100) / WIN_GOAL)]);
        }
    }
    await moveTasks(sockets, player, changes);
}

async function control(state, sockets, request = {}) {
    const player = players.playerFor(state, request);
    if (!Number.isSafeInteger(request.taskId) || !Number.isSafeInteger(request.progress)) {
        throw new Error('"taskId" and "progress" must be whole numbers');
    }
    const journey = running(player);
    const task = journey ? journey.nodes.flatMap((n) => n.tasks).find((t) => t.id === request.taskId) : null;
    if (!task) {
        throw new Error(`the player has no running task ${request.taskId}`);
    }
    const result = await moveTasks(sockets, player, [[task, request.progress]]);
    return { userId: player.id, ...result };
}

module.exports = {
    MAPS, TASK_FINISH_PRICE, statusData, mapsData, select, buy, onPurchaseClosed, tasksOf, finishTask, collectTask, collectNode, afterRound, control,
};
