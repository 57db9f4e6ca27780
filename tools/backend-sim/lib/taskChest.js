'use strict';

// The task chest of each player ("treasurehunt/" calls), made on its first call and forgotten
// by /__sim/reset. A new player's chest holds three tasks: "make-spins" on book-of-vantaro
// (10 spins, no minimum bet), "watch-video" and "collect-symbols" (5 "Golden Bell" on
// book-of-vantaro). Re-rolls draw from a pool that adds "make-spins" with a minimum bet,
// "spin-wheel" (a type the client does not name, with a game slug) and "win-chips". The first
// tasks answer reports the tutorial unfinished, every later one finished.
//
// Progress: every round of a game advances its "make-spins" task by one spin and its
// "collect-symbols" task by one symbol; a booked video finishes "watch-video". Each change
// pushes the chest ("unknown_user_treasureHunt"). When the last task finishes the chest locks
// for 60 s; claimed ("claimChest" {joker}, jokers only while locked) it pays 250 000 chips and
// 2 jokers and a new chest starts. "rerollTask" {taskId, joker?} replaces an open task: free
// once "canChangeTaskAfter" has passed (the next free one an hour later), else for jokers.
// "rewardIncrease" makes the chest red for one joker and answers it at the top-level "user".
// Buying the offer's shop item "fortunachest-gold" (price point 499) makes it gold and pushes.
//
// control (POST /__sim/task-chest {"userId"?, "finished"?, "lockedSeconds"?, "upgraded"?})
// finishes the first n tasks (the rest reopen), locks a complete chest for the given seconds
// (default 60), sets the upgrade level, and pushes the chest.

const players = require('./players');

const LOCK_SECONDS = 60;
const READY_LOCK_SECONDS = 5;
const FREE_REROLL_SECONDS = 3600;
const PRICES = { taskReroll: 3, chestClaim: 5 };
const INCREASE_PRICE = 1;
const GOLD_SHOP_ITEM = 'fortunachest-gold';
const GOLD_PRICE_POINT = 499;
const REWARDS = [
    { type: 'chips', amount: '250000' },
    { type: 'rudevavJoker', amount: '2' },
];
const FIRST_TASKS = [
    { type: 'make-spins', options: { amount: 10, gameSlug: 'book-of-vantaro', minBet: null } },
    { type: 'watch-video', options: null },
    { type: 'collect-symbols', options: { amount: 5, gameSlug: 'book-of-vantaro', symbolName: 'Golden Bell' } },
];
const POOL = [
    { type: 'make-spins', options: { amount: 20, gameSlug: 'lucky-sevens', minBet: 5000 } },
    { type: 'spin-wheel', options: { amount: 3, gameSlug: 'lucky-sevens' } },
    { type: 'win-chips', options: { amount: 100000, gameSlug: 'book-of-vantaro', singleWin: false } },
    { type: 'make-spins', options: { amount: 10, gameSlug: 'book-of-vantaro', minBet: null } },
];

const PATHS = ['treasurehunt/tasks', 'treasurehunt/claimChest', 'treasurehunt/rerollTask', 'treasurehunt/rewardIncrease'];

function now() {
    return Math.floor(Date.now() / 1000);
}

function world(state) {
    if (!state.taskChest) {
        state.taskChest = { players: new Map(), nextId: 1 };
    }
    return state.taskChest;
}

function makeTask(chestWorld, template) {
    const task = { id: chestWorld.nextId++, type: template.type, progress: 0, state: 0, isGoldenSlotUsable: template.type === 'make-spins', count: 0 };
    if (template.options) {
        task.options = { ...template.options };
    }
    return task;
}

function newChest(chestWorld, templates) {
    return {
        id: chestWorld.nextId++,
        state: 0,
        isUpgraded: 0,
        lockedUntil: 0,
        canChangeTaskAfter: now() - 1,
        tasks: templates.map((t) => makeTask(chestWorld, t)),
    };
}

// A player of the scenario "chest-ready" starts with the three tasks finished and the chest
// locked for READY_LOCK_SECONDS.
function entryOf(state, player) {
    const chestWorld = world(state);
    if (!chestWorld.players.has(player.id)) {
        const chest = newChest(chestWorld, FIRST_TASKS);
        if (player.taskChestReady) {
            chest.tasks.forEach((task) => Object.assign(task, { progress: 100, state: 1, count: 1 }));
            chest.state = 1;
            chest.lockedUntil = now() + READY_LOCK_SECONDS;
        }
        chestWorld.players.set(player.id, { chest, tasksAnswered: 0, poolIndex: 0 });
    }
    return chestWorld.players.get(player.id);
}

function complete(chest) {
    return chest.tasks.length > 0 && chest.tasks.every((t) => t.state !== 0);
}

// The chest as the client reads it.
function wire(chest) {
    const finished = chest.tasks.filter((t) => t.state !== 0).length;
    return {
        id: chest.id,
        progress: chest.tasks.length ? (100 * finished) / chest.tasks.length : 0,
        state: chest.state,
        isUpgraded: chest.isUpgraded,
        lockedUntil: chest.lockedUntil,
        canChangeTaskAfter: chest.canChangeTaskAfter,
        tasks: chest.tasks.map(({ count, ...task }) => task),
    };
}

function offer() {
    return {
        price: { price: 4.99, currencySymbol: '€', currency: 'EUR', priceFormat: '{{price}} {{currency}}', wasPrice: null, priceCents: GOLD_PRICE_POINT },
        shopItem: GOLD_SHOP_ITEM,
    };
}

function setProgress(chest, task, count) {
    const amount = task.options ? Number(task.options.amount) || 1 : 1;
    task.count = Math.min(count, amount);
    task.progress = (100 * task.count) / amount;
    if (task.count >= amount && task.state === 0) {
        task.state = 1;
        if (complete(chest)) {
            chest.state = 1;
            chest.lockedUntil = now() + LOCK_SECONDS;
        }
    }
}

function pushChest(sockets, userId, chest) {
    const message = { s: 'unknown', target: 'user', type: 'treasureHunt', payload: { user: { chest: wire(chest) } } };
    return sockets.push({ userId, event: 'message', args: [message] });
}

function tasks(entry) {
    const answered = entry.tasksAnswered;
    entry.tasksAnswered += 1;
    return {
        treasureHunt: {
            user: { chest: wire(entry.chest) },
            chestSequence: { finished: answered > 0, step: answered > 0 ? 3 : 0 },
            jokerPrices: { ...PRICES },
            realMoneyUpgrade: offer(),
        },
    };
}

function claim(state, entry, player, body) {
    if (typeof body.joker !== 'boolean') {
        return { error: [400, 400, '"joker" is required'] };
    }
    const chest = entry.chest;
    if (!complete(chest)) {
        return { error: [400, 400, 'The chest is not complete'] };
    }
    if (chest.lockedUntil > now()) {
        if (!body.joker) {
            return { error: [400, 400, 'The chest is locked'] };
        }
        if (player.jokers < PRICES.chestClaim) {
            return { error: [400, 401, 'Not enough jokers'] };
        }
        player.jokers -= PRICES.chestClaim;
    }
    player.chips += Number(REWARDS[0].amount);
    player.jokers += Number(REWARDS[1].amount);
    entry.chest = newChest(world(state), FIRST_TASKS);
    return { data: { treasureHunt: { rewards: REWARDS.map((r) => ({ ...r })), user: { chest: wire(entry.chest) } } } };
}

function reroll(state, entry, player, body) {
    const chest = entry.chest;
    const index = chest.tasks.findIndex((t) => t.id === body.taskId);
    if (index < 0 || chest.tasks[index].state !== 0) {
        return { error: [400, 400, 'No open task with that id'] };
    }
    if ('joker' in body && body.joker !== true) {
        return { error: [400, 400, '"joker" is true or absent'] };
    }
    const free = chest.canChangeTaskAfter <= now();
    if (!free) {
        if (body.joker !== true) {
            return { error: [400, 400, 'A free exchange is not yet allowed'] };
        }
        if (player.jokers < PRICES.taskReroll) {
            return { error: [400, 401, 'Not enough jokers'] };
        }
        player.jokers -= PRICES.taskReroll;
    } else {
        chest.canChangeTaskAfter = now() + FREE_REROLL_SECONDS;
    }
    const template = POOL[entry.poolIndex % POOL.length];
    entry.poolIndex += 1;
    chest.tasks[index] = makeTask(world(state), template);
    return { data: { treasureHunt: { user: { chest: wire(chest) } } } };
}

function increase(entry, player) {
    const chest = entry.chest;
    if (chest.isUpgraded !== 0) {
        return { error: [400, 400, 'The chest is upgraded'] };
    }
    if (player.jokers < INCREASE_PRICE) {
        return { error: [400, 401, 'Not enough jokers'] };
    }
    player.jokers -= INCREASE_PRICE;
    chest.isUpgraded = 1;
    return { data: { user: { chest: wire(chest) } } };
}

function handle(state, player, path, body) {
    const entry = entryOf(state, player);
    switch (path) {
        case 'treasurehunt/tasks':
            return { data: tasks(entry) };
        case 'treasurehunt/claimChest':
            return claim(state, entry, player, body);
        case 'treasurehunt/rerollTask':
            return reroll(state, entry, player, body);
        case 'treasurehunt/rewardIncrease':
            return increase(entry, player);
        default:
            return { error: [404, 404, `Unknown path ${path}`] };
    }
}

// A round of a game session advances the tasks of that game.
async function afterRound(state, sockets, player, gameSlug) {
    const entry = world(state).players.get(player.id);
    if (!entry) {
        return;
    }
    const chest = entry.chest;
    let changed = false;
    for (const task of chest.tasks) {
        const inGame = task.options && task.options.gameSlug === gameSlug;
        if (task.state === 0 && inGame && (task.type === 'make-spins' || task.type === 'collect-symbols')) {
            setProgress(chest, task, task.count + 1);
            changed = true;
        }
    }
    if (changed) {
        await pushChest(sockets, player.id, chest);
    }
}

// A booked video finishes the chest's video task.
async function afterVideo(state, sockets, player) {
    const entry = world(state).players.get(player.id);
    const task = entry ? entry.chest.tasks.find((t) => t.state === 0 && (t.type === 'watch-video' || t.type === 'watch-videos')) : null;
    if (!task) {
        return;
    }
    setProgress(entry.chest, task, task.count + 1);
    await pushChest(sockets, player.id, entry.chest);
}

// Buying the gold-chest offer makes the chest gold and pushes it.
async function onPurchaseClosed(state, sockets, player, cart) {
    const entry = world(state).players.get(player.id);
    if (!entry || !cart || cart.slug !== GOLD_SHOP_ITEM) {
        return;
    }
    entry.chest.isUpgraded = 2;
    if (sockets) {
        await pushChest(sockets, player.id, entry.chest);
    }
}

async function control(state, sockets, request) {
    const player = players.playerFor(state, request);
    const entry = entryOf(state, player);
    const chest = entry.chest;
    if (request.finished !== undefined) {
        const finished = Number(request.finished);
        if (!Number.isInteger(finished) || finished < 0 || finished > chest.tasks.length) {
            throw new Error(`"finished" is 0 to ${chest.tasks.length}`);
        }
        chest.tasks.forEach((task, i) => {
            const amount = task.options ? Number(task.options.amount) || 1 : 1;
            task.count = i < finished ? amount : 0;
            task.progress = i < finished ? 100 : 0;
            task.state = i < finished ? 1 : 0;
        });
        chest.state = complete(chest) ? 1 : 0;
        chest.lockedUntil = complete(chest) ? now() + Number(request.lockedSeconds ?? LOCK_SECONDS) : 0;
    } else if (request.lockedSeconds !== undefined) {
        chest.lockedUntil = now() + Number(request.lockedSeconds);
    }
    if (request.upgraded !== undefined) {
        chest.isUpgraded = Number(request.upgraded);
    }
    const { delivered } = await pushChest(sockets, player.id, chest);
    return { delivered, userId: player.id, chest: wire(chest) };
}

module.exports = { PATHS, PRICES, REWARDS, GOLD_SHOP_ITEM, GOLD_PRICE_POINT, handle, afterRound, afterVideo, onPurchaseClosed, control, entryOf, wire };
