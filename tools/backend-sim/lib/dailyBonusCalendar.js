'use strict';

// The emulator's daily bonus calendar: the timed event "daily-bonus-calendar2" (slug
// "dbc-spring", theme "default"). Every "daily-bonus-calendar2/user/..." call answers the
// player's whole tree under "daily-bonus-calendar" / "data" (the talent purchase only the bought
// talent). A new player has 24 doors (4 bought, today's the fifth, a milestone every sixth),
// 120 in calendar currency, the Plus pass not bought (two passes), a raffle with an upcoming
// and a past broadcast, a factory (0.01 trophies a second into a storage of 8, last collected
// 300 s ago) with its three talent groups and "conf", the joker exchange and two boosters.
// Purchases and currency are kept per player; jokers are the heartbeat's wallet. An empty
// "winners" goes out as [] (as the backend writes it). After a store payment and after
// POST /__sim/dbc-currency the player gets "_user_daily-bonus-calendar2" {"collectables"}.

const { now } = require('./players');
const { eventTimes } = require('./eventTimes');
const trophyShop = require('./trophyShop');

const SLUG = 'dbc-spring';
const VARIANT = 'default';
// The themes with components of their own in the client.
const THEMES = ['xmas2022', 'halloween', 'carnival', 'egypt'];
const DOORS = 24;
const BOUGHT_DOORS = 4;
const START_CURRENCY = 120;
const DOOR_PRICE = 50;
const MILESTONE_PRICE = 100;
const TICKET_PRICE = 30;
const RATE = 0.01;
const STORAGE = 8;
const COLLECTED_AGO = 300;
const PLUS_ITEMS = [
    { slug: 'dbc-plus-first', mobileUsdPrice: 999, chipsOnlyTotal: 2000000, chipsTotal: 3500000 },
    { slug: 'dbc-plus-double', mobileUsdPrice: 1999, chipsOnlyTotal: 5000000, chipsTotal: 9000000 },
];
const JOKER_EXCHANGE = [
    { joker: 10, amount: 50 },
    { joker: 25, amount: 150 },
];
const BOOSTERS = [
    { name: 'dbc-booster-small', jokers: 15, spins: 10 },
    { name: 'dbc-booster-big', jokers: 40, spins: 30 },
];
// Talent groups: name -> [group, price type, prices per level, effect amount].
const TALENTS = {
    'production-speed-1': ['production', 'dbc-currency', [50, 100, 150], 1],
    'storage-expansion-1': ['storage', 'dbccurrency', [80, 160], 2],
    'storekeeper-1': ['storage', 'joker', [20, 40, 60], 5],
    'marketing-1-1': ['collection', 'dbc-currency', [60, 120], 1],
};

// The heartbeat's entry: the player's theme (the scenarios "dbc-egypt" ..., POST
// /__sim/dbc-variant), else "default"; the scenario "dbc-no-variant" leaves the variant out.
function dbcEvent({ start, end }, player) {
    const outputData = { forcePlusLayerOnStartup: false, showPlusOfferTeaser: true };
    if (!player?.dbcNoVariant) {
        outputData.variant = player?.dbcVariant ?? VARIANT;
    }
    return {
        slug: SLUG,
        event_type: 'daily-bonus-calendar2',
        sub_type: '',
        order: 6,
        start,
        end,
        outputData,
        settings: {},
        mobileTeasers: {},
    };
}

function talentLevel(config, level, maxLevel) {
    const [, type, prices, amount] = config;
    return {
        requirement: { days: level >= 2 ? 5 : 0, talent: '', 'plus-member': level >= maxLevel && maxLevel > 2, 'gold-member': false },
        effect: { type: 'amount', amount: amount * Math.max(level, 1), Multiplier: 1 + level / 10, requirement: `${level * 10}%` },
        price: { type, amount: prices[Math.min(level, prices.length - 1)] },
    };
}

function newCalendar(state) {
    const base = now();
    const { end } = eventTimes(state);
    const doors = [];
    for (let day = 0; day < DOORS; ++day) {
        const milestone = day % 6 === 5;
        doors.push({
            day,
            active: day <= BOUGHT_DOORS,
            bought: day < BOUGHT_DOORS,
            milestone,
            milestoneMultiplier: milestone ? 2 + Math.floor(day / 6) : 0,
            prize: milestone ? MILESTONE_PRICE : DOOR_PRICE,
            reward: day % 4 === 2 ? { type: 'Raffle', amount: '1' } : { type: 'chips', amount: String(100000 * (day + 1)) },
            plusReward: { active: day <= BOUGHT_DOORS, bought: false, title: `Plus day ${day + 1}`, reward: { type: 'chips', amount: String(200000 * (day + 1)) } },
        });
    }
    const levels = Object.fromEntries(Object.keys(TALENTS).map((name) => [name, 0]));
    return {
        doors,
        currentDay: BOUGHT_DOORS,
        end: Number(end),
        currency: START_CURRENCY,
        plusBought: false,
        plusVariant: '',
        tickets: [],
        collectionBaseAt: base - COLLECTED_AGO,
        levels,
        winners: {},
        broadcasts: [
            { slug: 'raffle-upcoming', session_status: 'upcoming', start: base + 2 * 86400, end: base + 2 * 86400 + 3600, stream_url: 'https://stream.example.invalid/raffle-upcoming' },
            { slug: 'raffle-past', session_status: 'finished', start: base - 3 * 86400, end: base - 3 * 86400 + 3600, stream_url: 'https://stream.example.invalid/raffle-past', output: { drawn: ['4071', '99'] } },
        ],
    };
}

function calendarOf(state, player) {
    state.dailyBonusCalendar ??= new Map();
    if (!state.dailyBonusCalendar.has(player.id)) {
        state.dailyBonusCalendar.set(player.id, newCalendar(state));
    }
    return state.dailyBonusCalendar.get(player.id);
}

function collectable(cal) {
    return Math.max(0, Math.min(STORAGE, Math.floor((now() - cal.collectionBaseAt) * RATE)));
}

function talentOf(cal, name) {
    const config = TALENTS[name];
    const level = cal.levels[name];
    const maxLevel = config[2].length;
    return { ...talentLevel(config, level, maxLevel), currentLevel: level, maxLevel };
}

function talentsBlock(cal) {
    const talents = { production: {}, storage: {}, collection: {} };
    const conf = {};
    for (const [name, config] of Object.entries(TALENTS)) {
        talents[config[0]][name] = talentOf(cal, name);
        const maxLevel = config[2].length;
        conf[name] = {};
        for (let level = 1; level <= maxLevel; ++level) {
            conf[name][`level-${level}`] = talentLevel(config, level - 1, maxLevel);
        }
    }
    const storageLevel = cal.levels['storage-expansion-1'];
    return {
        talents,
        data: {
            storageExpansion: { current: storageLevel, max: 2 },
            productionExpansion: { current: cal.levels['production-speed-1'], max: 3 },
            collectionExpansion: { current: cal.levels['marketing-1-1'], max: 2 },
        },
        conf,
    };
}

function collectables(cal) {
    return { amount: cal.currency, levelProgress: Math.min(1, cal.doors.filter((d) => d.bought).length / DOORS) };
}

function tree(cal) {
    return {
        secondary: {
            storageMaxAmount: STORAGE,
            storageExpansionAmount: 2,
            amountPerSecond: RATE,
            amountPerHour: RATE * 3600,
            amount: collectable(cal),
            progress: 0,
            collectionBaseAt: cal.collectionBaseAt,
        },
        raffleConfig: Object.fromEntries(cal.broadcasts.map((b) => [b.slug, {
            prize: TICKET_PRICE,
            prizes: [{ slug: 'car', amount: 1, altChips: 50000000, title: 'A car' }, { slug: 'chips', amount: 1000000, altChips: 0, title: 'Chips' }],
        }])),
        winners: Object.keys(cal.winners).length > 0 ? cal.winners : [],
        raffles: cal.tickets,
        collectables: collectables(cal),
        calendar: { end: cal.end, currentDay: cal.currentDay, rewards: cal.doors },
        jokerExchange: JOKER_EXCHANGE,
        boosters: BOOSTERS,
        broadcasts: cal.broadcasts,
        plus: {
            bought: cal.plusBought,
            boughtVariant: cal.plusVariant,
            shopItems: PLUS_ITEMS.map((item) => ({ ...item, details: [{ type: 'chips', amount: String(item.chipsOnlyTotal) }] })),
        },
        talents: talentsBlock(cal),
    };
}

function pushCollectables(sockets, player, cal) {
    const message = { s: '', target: 'user', type: 'daily-bonus-calendar2', payload: { collectables: collectables(cal) } };
    return sockets.push({ userId: player.id, event: 'message', args: [message] });
}

const refuse = (message) => ({ error: { code: 400, message } });

// The operations by path after "daily-bonus-calendar2/user/": {tree} or {talent} or {error}.
const OPERATIONS = {
    initial: () => ({}),
    'day-reward/collect': (cal, player, body) => {
        const door = cal.doors.find((d) => d.day === body.day);
        if (!door || door.bought || !door.active) {
            return refuse('Door not open');
        }
        if (cal.currency < door.prize) {
            return refuse('Not enough currency');
        }
        cal.currency -= door.prize;
        door.bought = true;
        return {};
    },
    'day-plus-reward/collect': (cal, player, body) => {
        const door = cal.doors.find((d) => d.day === body.day);
        if (!cal.plusBought || !door || !door.bought || !door.plusReward.active || door.plusReward.bought) {
            return refuse('Plus reward not open');
        }
        door.plusReward.bought = true;
        return {};
    },
    'raffle/ticket/buy': (cal, player, body) => {
        const broadcast = cal.broadcasts.find((b) => b.slug === body.broadcast);
        if (!broadcast || broadcast.session_status !== 'upcoming') {
            return refuse('No such draw');
        }
        if (cal.currency < TICKET_PRICE) {
            return refuse('Not enough currency');
        }
        cal.currency -= TICKET_PRICE;
        cal.tickets.push({ config: [1, 2, 3, 4].map((i) => (i * 7 + cal.tickets.length * 3) % 10), matches: [], broadcast: broadcast.slug });
        return {};
    },
    'secondary/collect': (cal, player) => {
        const amount = collectable(cal);
        if (amount < 1) {
            return refuse('Nothing to collect');
        }
        player.trophies = trophyShop.trophiesOf(player) + amount;
        cal.collectionBaseAt = now();
        return {};
    },
    'joker/exchange': (cal, player, body) => {
        const pack = JOKER_EXCHANGE.find((p) => p.joker === body.jokerAmount);
        if (!pack || player.jokers < pack.joker) {
            return refuse('Not enough jokers');
        }
        player.jokers -= pack.joker;
        cal.currency += pack.amount;
        return {};
    },
    'booster/buy': (cal, player, body) => {
        const booster = BOOSTERS.find((b) => b.jokers === body.jokerAmount);
        if (!booster || player.jokers < booster.jokers) {
            return refuse('Not enough jokers');
        }
        player.jokers -= booster.jokers;
        return {};
    },
};

function buyTalent(cal, player, currency, body) {
    const config = TALENTS[body.talentName];
    if (!config) {
        return refuse('Unknown talent');
    }
    const level = cal.levels[body.talentName];
    const prices = config[2];
    if (level >= prices.length) {
        return refuse('Talent complete');
    }
    const price = prices[level];
    const type = config[1] === 'dbccurrency' ? 'dbc-currency' : config[1];
    if (type !== currency) {
        return refuse('Wrong currency');
    }
    if (type === 'joker') {
        if (player.jokers < price) {
            return refuse('Not enough jokers');
        }
        player.jokers -= price;
    } else {
        if (cal.currency < price) {
            return refuse('Not enough currency');
        }
        cal.currency -= price;
    }
    cal.levels[body.talentName] = level + 1;
    return { talent: talentOf(cal, body.talentName) };
}

// One call under "daily-bonus-calendar2/user/": {answer} (the "daily-bonus-calendar" block) or
// {error}; null for an unknown path.
function call(state, player, path, body) {
    const cal = calendarOf(state, player);
    const talent = path.match(/^talent\/buy\/(.+)$/);
    if (talent) {
        const result = buyTalent(cal, player, talent[1], body);
        return result.error ? result : { answer: { data: result.talent } };
    }
    const operation = OPERATIONS[path];
    if (!operation) {
        return null;
    }
    const result = operation(cal, player, body);
    return result.error ? result : { answer: { data: tree(cal) } };
}

// After a closed store purchase: a Plus item's slug buys the pass; the balance is pushed.
function onPurchaseClosed(state, sockets, player, cart) {
    if (!sockets || !state.dailyBonusCalendar?.has(player.id)) {
        return Promise.resolve();
    }
    const cal = calendarOf(state, player);
    const item = PLUS_ITEMS.find((p) => p.slug === cart?.slug);
    if (item) {
        cal.plusBought = true;
        cal.plusVariant = item === PLUS_ITEMS[0] ? 'first' : 'double';
    }
    return pushCollectables(sockets, player, cal);
}

// POST /__sim/dbc-currency {"userId"?, "amount"}: adds to the balance and pushes it.
async function addCurrency(state, sockets, player, request) {
    if (!Number.isSafeInteger(request.amount)) {
        throw new Error('"amount" (integer) is needed');
    }
    const cal = calendarOf(state, player);
    cal.currency += request.amount;
    const { delivered } = await pushCollectables(sockets, player, cal);
    return { delivered, userId: player.id, currency: cal.currency };
}

// POST /__sim/dbc-variant {"userId"?, "variant"}: the theme of the player's next heartbeats.
function setVariant(player, request) {
    if (typeof request.variant !== 'string' || request.variant === '') {
        throw new Error('"variant" (a non-empty text) is needed');
    }
    player.dbcVariant = request.variant;
    return { userId: player.id, variant: player.dbcVariant };
}

module.exports = { SLUG, VARIANT, THEMES, dbcEvent, call, tree, calendarOf, onPurchaseClosed, addCurrency, pushCollectables, setVariant };
