'use strict';

// The emulator's slot games: the catalogue with its rudevavs, the lobby clusters, game sessions
// and the recent rudevav winners. The catalogue is fixed; rudevav amounts grow with time from
// the moment the handler state was made (so /__sim/reset starts them again).
//
// A game page is the emulator's own page under /static/games/, addressed with its token in the
// query, as the backend's pages are.

const crypto = require('node:crypto');

// Rudevav kinds: "internal" (style "highroller", "mega-rudevav" or a plain one), "joker",
// "club-rudevav" and "jumbo".
const RUDEVAVS = {
    'mega-vantaro': { type: 'internal', style: 'mega-rudevav', start: 25000000, perSecond: 40, minBetAmount: 1000, minUserLevel: 10, lobbyIncrement: 120 },
    'vantaro-grand': { type: 'internal', style: 'grand', start: 2500000, perSecond: 8, minBetAmount: 200, minUserLevel: 1, lobbyIncrement: 25 },
    'highroller-gold': { type: 'internal', style: 'highroller', start: 90000000, perSecond: 120, minBetAmount: 50000, minUserLevel: 30, lobbyIncrement: 400 },
    'joker-sevens': {
        type: 'joker', style: 'joker', start: 800000, perSecond: 3, minBetAmount: 100, minUserLevel: 1, lobbyIncrement: 10,
        joker: { total_spins: 50, remaining_spins: 50, activated: false, expired: false, game: 'joker-sevens', config: { spins: 50, cost: 5 } },
    },
    'club-pot': { type: 'club-rudevav', style: 'club', start: 1200000, perSecond: 5, minBetAmount: 500, minUserLevel: 15, lobbyIncrement: 15 },
    'jumbo-fortune': {
        type: 'jumbo', style: 'jumbo', start: 5000000, perSecond: 12, minBetAmount: 1000, minUserLevel: 20, lobbyIncrement: 50,
        jumbo: {
            total_spins: 30, remaining_spins: 0, activated: false, expired: false, game: 'jumbo-fortune',
            config: { spins: 30, shopItem: { slug: 'jumbo-pass', price: 4.99, priceFormat: '{0} €', currency: 'EUR', currencyIso: 'EUR', mobileUsdPrice: 499 } },
        },
    },
    'joker-wild': {
        type: 'joker', style: 'joker', start: 450000, perSecond: 2, minBetAmount: 100, minUserLevel: 1, lobbyIncrement: 8,
        joker: { total_spins: 0, remaining_spins: 0, activated: false, expired: false, game: 'joker-wild', config: { spins: 20, cost: 5 } },
    },
    // A jumbo rudevav the default player may play (jumbo-fortune unlocks at level 20).
    'jumbo-gold': {
        type: 'jumbo', style: 'jumbo', start: 3000000, perSecond: 6, minBetAmount: 100, minUserLevel: 1, lobbyIncrement: 30,
        jumbo: {
            total_spins: 0, remaining_spins: 0, activated: false, expired: false, game: 'jumbo-gold',
            config: { spins: 10, shopItem: { slug: 'jumbo-gold-pass', price: 2.99, priceFormat: '{0} €', currency: 'EUR', currencyIso: 'EUR', mobileUsdPrice: 299 } },
        },
    },
};

function game(id, slug, title, publisher, fields = {}) {
    return {
        id,
        status: 'live',
        slug,
        title,
        type: 'slot',
        subType: 'video',
        unlockLevel: 1,
        disableGoldenSlot: false,
        disableBetSizeLayer: false,
        unlockGroup: 0,
        mobileRatio: '16:9',
        publisher,
        categories: [],
        canHaveGameModes: false,
        mobileIntegrationType: 'html5',
        mobileMultilingual: true,
        rudevavs: [],
        isGoldenSlot: false,
        modes: [],
        minBet: 100,
        ...fields,
    };
}

const GAMES = [
    game('5f1a0c01', 'book-of-vantaro', 'Book of Vantaro', 'gamomat', {
        categories: ['top', 'new'], mobileIntegrationType: 'html5_gamomat', rudevavs: ['mega-vantaro'], isGoldenSlot: true,
    }),
    game('5f1a0c02', 'lucky-sevens', 'Lucky Sevens', 'netent', {
        categories: ['top', 'classic'], mobileIntegrationType: 'html5_netent', rudevavs: ['vantaro-grand'],
    }),
    game('5f1a0c03', 'joker-sevens', 'Joker Sevens', 'gamomat', {
        categories: ['classic', 'extra-bet'], rudevavs: ['joker-sevens', 'vantaro-grand'], unlockLevel: 5,
    }),
    game('5f1a0c04', 'gold-tower', 'Gold Tower', 'spinomenal', {
        categories: ['highroller'], rudevavs: ['highroller-gold'], unlockLevel: 30, minBet: 50000, mobileRatio: '',
        mobileIntegrationType: 'html5_16_9',
    }),
    game('5f1a0c05', 'club-fruits', 'Club Fruits', 'studio-one', {
        categories: ['new'], rudevavs: ['club-pot', 'vantaro-grand', 'mega-vantaro'], unlockLevel: 8,
    }),
    game('5f1a0c06', 'jumbo-fortune', 'Jumbo Fortune', 'studio-one', {
        categories: ['new', 'extra-bet'], rudevavs: ['jumbo-fortune'], unlockLevel: 20,
    }),
    game('5f1a0c07', 'spin-city', 'Spin City', 'studio-two', {
        categories: ['top'], disableBetSizeLayer: true, mobileRatio: '4:3',
    }),
    game('5f1a0c08', 'free-falls', 'Free Falls', 'studio-two', {
        categories: ['freespins'], settings: { slug: 'free-falls', minBet: 100, minBetMultiplier: 1, maxBetMultiplier: 10 },
    }),
    game('5f1a0c09', 'joker-wild', 'Joker Wild', 'gamomat', {
        categories: ['classic', 'extra-bet'], rudevavs: ['joker-wild'],
    }),
    // The mega flash win's games (lib/megaFlashWin.js).
    game('5f1a0c0b', 'lightning-bolt', 'Lightning Bolt', 'studio-two', { categories: ['flash'] }),
    game('5f1a0c0c', 'thunder-queen', 'Thunder Queen', 'spinomenal', { categories: ['flash'], unlockLevel: 3 }),
    // The playable jumbo game, in no lobby list but "all".
    game('5f1a0c10', 'jumbo-gold', 'Jumbo Gold', 'studio-one', { rudevavs: ['jumbo-gold'] }),
    // The club rudevav's game, only in the catalogue of a scenario that lists it
    // (lib/scenarios.js "games"): its one rudevav is the club rudevav, open from its lowest bet.
    game('5f1a0c11', 'club-classic', 'Club Classic', 'studio-one', { categories: ['top'], rudevavs: ['club-pot'], minBet: 500, scenarioOnly: true }),
    // The high rollers' lounge ("upper-floor"), only in the scenario "highroller"; two carry the
    // high-roller rudevav.
    game('5f1a0c20', 'vault-royale', 'Vault Royale', 'studio-one', { categories: ['upper-floor'], rudevavs: ['highroller-gold'], minBet: 50000, scenarioOnly: true }),
    game('5f1a0c21', 'diamond-deck', 'Diamond Deck', 'studio-two', { categories: ['upper-floor'], minBet: 50000, scenarioOnly: true }),
    game('5f1a0c22', 'golden-suite', 'Golden Suite', 'spinomenal', { categories: ['upper-floor'], minBet: 50000, scenarioOnly: true }),
    game('5f1a0c23', 'penthouse-reels', 'Penthouse Reels', 'studio-one', { categories: ['upper-floor'], rudevavs: ['highroller-gold'], minBet: 50000, scenarioOnly: true }),
    game('5f1a0c24', 'velvet-sevens', 'Velvet Sevens', 'studio-two', { categories: ['upper-floor'], minBet: 50000, scenarioOnly: true }),
    game('5f1a0c25', 'crown-jewels', 'Crown Jewels', 'spinomenal', { categories: ['upper-floor'], minBet: 50000, scenarioOnly: true }),
];

// The games every catalogue lists; a longer catalogue (`--games N`) adds plain slots after them.
const LISTED_GAMES = GAMES.filter((g) => !g.scenarioOnly).length;
const FILLER_CATEGORIES = ['top', 'new', 'classic'];

// The generated slots that fill a catalogue of `total` games: each in "all" and in one
// category, with no rudevav, so only the lobby's size changes.
function fillerGames(total) {
    const out = [];
    for (let i = 1; i <= total - LISTED_GAMES; ++i) {
        const n = String(i).padStart(4, '0');
        out.push(game(`6f${i.toString(16).padStart(6, '0')}`, `slot-${n}`, `Slot ${n}`, 'studio-three', {
            categories: [FILLER_CATEGORIES[i % FILLER_CATEGORIES.length]],
        }));
    }
    return out;
}

const CLUSTERS = {
    top: ['book-of-vantaro', 'lucky-sevens', 'spin-city'],
    new: ['club-fruits', 'jumbo-fortune', 'book-of-vantaro'],
    favorite: ['lucky-sevens'],
    classic: ['lucky-sevens', 'joker-sevens', 'joker-wild'],
    highroller: ['gold-tower'],
    freespins: ['free-falls'],
    'extra-bet': ['joker-sevens', 'jumbo-fortune'],
    flash: ['lightning-bolt', 'thunder-queen'],
    'mega-rudevav': ['book-of-vantaro', 'club-fruits'],
    all: GAMES.filter((g) => !g.scenarioOnly).map((g) => g.slug),
};

const WINNERS = ['Mia', 'Jonas', 'Lena', 'Tariq', 'Ewa', 'Noah', 'Sofia'];

function store(state) {
    if (!state.games) {
        state.games = { since: Date.now(), sessions: new Map() };
    }
    return state.games;
}

function amountOf(state, slug) {
    const rudevav = RUDEVAVS[slug];
    const seconds = Math.floor((Date.now() - store(state).since) / 1000);
    return rudevav.start + seconds * rudevav.perSecond + (store(state).raised?.[slug] ?? 0);
}

// The wire record of a rudevav for one game; with a user id, the player's own joker and jumbo
// records (lib/jokerRudevavs.js, lib/jumboRudevavs.js) when there are.
function rudevavConfig(state, slug, gameSlug, userId) {
    const r = RUDEVAVS[slug];
    const config = {
        active: true,
        currency: 'chips',
        style: r.style,
        slug,
        type: r.type,
        amount: amountOf(state, slug),
        minBetAmount: r.minBetAmount,
        minUserLevel: r.minUserLevel,
        lobbyIncrement: r.lobbyIncrement,
        game: gameSlug,
        progress: 0,
        amountData: { type: 'absolute', unit: 'chips', amount: amountOf(state, slug) },
    };
    if (r.joker) {
        config.joker = state.jokerRudevavs?.get(userId)?.get(gameSlug) ?? r.joker;
    }
    if (r.jumbo) {
        config.jumbo = state.jumboRudevavs?.players.get(userId)?.get(gameSlug) ?? r.jumbo;
    }
    return config;
}

// A catalogue entry as "games/getAllGames" sends it.
function catalogueEntry(state, g) {
    const { minBet, rudevavs, ...entry } = g;
    entry.rudevavs = rudevavs.map((slug) => rudevavConfig(state, slug, g.slug));
    if (!entry.settings) {
        entry.settings = { slug: g.slug, minBet, minBetMultiplier: 1, maxBetMultiplier: 100 };
    }
    return entry;
}

// The games a scenario adds to the catalogue (state.extraGames, slugs).
function listed(state, g) {
    return !g.scenarioOnly || (state.extraGames ?? []).includes(g.slug);
}

function catalogue(state) {
    return [...GAMES.filter((g) => listed(state, g)), ...(state.fillerGames ?? [])].map((g) => {
        const { scenarioOnly, ...plain } = g;
        return catalogueEntry(state, plain);
    });
}

// The lobby clusters; a scenario's games go first into their categories and into "all", the
// filling slots last.
function clusters(state) {
    const extra = GAMES.filter((g) => g.scenarioOnly && listed(state, g));
    const fillers = state.fillerGames ?? [];
    if (extra.length === 0 && fillers.length === 0) {
        return CLUSTERS;
    }
    const out = { ...CLUSTERS, all: [...CLUSTERS.all, ...extra.map((g) => g.slug)] };
    for (const g of extra) {
        for (const category of g.categories) {
            out[category] = [g.slug, ...(out[category] ?? [])];
        }
    }
    if (fillers.length > 0) {
        for (const category of FILLER_CATEGORIES) {
            out[category] = [...(out[category] ?? [])];
        }
    }
    for (const g of fillers) {
        out.all.push(g.slug);
        for (const category of g.categories) {
            out[category].push(g.slug);
        }
    }
    return out;
}

function byId(id, state = {}) {
    return GAMES.find((g) => g.id === id) ?? state.fillerGames?.find((g) => g.id === id) ?? null;
}

// A new game session for the player; bet 0 lets the game pick its minimum.
function createSession(state, host, player, g, bet) {
    const token = crypto.randomBytes(8).toString('hex');
    const minBet = bet > 0 ? bet : g.minBet;
    store(state).sessions.set(token, { userId: player.id, gameId: g.id, bet: minBet });
    return {
        token,
        gameId: g.id,
        minBet: String(minBet),
        url: `http://${host}/static/games/index.html?game=${encodeURIComponent(g.slug)}&token=${token}`,
        rudevavs: g.rudevavs.map((slug) => rudevavConfig(state, slug, g.slug, player.id)),
        suggestedBetSizes: g.disableBetSizeLayer ? [] : [1, 2, 5, 10, 25].map((m) => m * g.minBet),
    };
}

// The last winners of a game's rudevavs, newest first.
function winners(g) {
    if (g.rudevavs.length === 0) {
        return [];
    }
    const seed = parseInt(g.id.slice(-2), 16);
    const hour = Math.floor(Date.now() / 3600000) * 3600;
    return WINNERS.slice(0, 5).map((name, i) => ({
        userName: name,
        userPic: `/avatars/default/${(seed + i) % 12}.png`,
        winAmount: RUDEVAVS[g.rudevavs[0]].start * (5 - i) / 10,
        date: hour - i * 5400 - seed * 60,
    }));
}

// Adds a round's contribution to a rudevav's amount.
function raiseRudevav(state, slug, amount) {
    const games = store(state);
    games.raised = games.raised ?? {};
    games.raised[slug] = (games.raised[slug] ?? 0) + amount;
}

module.exports = { GAMES, CLUSTERS, RUDEVAVS, LISTED_GAMES, fillerGames, catalogue, clusters, byId, createSession, winners, amountOf, raiseRudevav, store };
