'use strict';

// The card album of each player, made on its first album call and forgotten by /__sim/reset.
// Three books: the Active one of this year (three chapters of 6 to 9 cards, one per theme
// Green 0, Orange 1, Violet 2; booster packs without an offer slug), an Upcoming one of next
// year and an Expired one of last year with a "boosterPackOfferSlug". A new player waits with
// three found cards (a new "book-of-vantaro", a better-bet "golden-bell", a duplicate
// "wild-joker"), one "pre-open" quick win (1 quick win, 40 % progress) and a rentable card
// extension (12 jokers a day). Prices are the emulator's own: a "jokerPrice" other than the
// price point's is an error, as is a price above the player's jokers.
//
// control (POST /__sim/album {"event", "userId"?, "payload"?}) pushes "card-update",
// "quickwin-update" or "booster-pack-update" (the album's members of that event, or the given
// "payload" as it is) on "_user_symbols:status:update", and "quickwin-alternative" on
// "_user_symbols:quickwin-alternative". afterRound finds a card every fifth round of a game
// session; a quick win's draw and collect push "quickwin-update" (afterQuickWin).

const players = require('./players');

// The race of a book: bronze, silver and gold, each of emulator players (so
// "users/avatar-data/get" names them); the player races in silver and is ranked there once the
// book is complete.
const RACE_SIZES = [3, 4, 5];
const RACE_CLUSTERS = ['bronze', 'silver', 'gold'];
const RACE_MIN_BETS = [null, 10000, 50000];
const PLAYER_DIVISION = 1;
// The books' themes and the chapter logos the client loads from the CDN.
const BOOK_THEMES = { vantaro: [200, 150, 40, 255], golden: [230, 200, 80, 255], classic: [120, 90, 160, 255] };
const BOOK_SLUGS = ['album-active', 'album-upcoming', 'album-expired'];

const MAX_COLLECTABLE = 10;
const YEAR_MS = 365 * 24 * 3600 * 1000;
const QUICK_WIN_REWARDS = [
    { type: 'chips', amount: '5000' },
    { type: 'chips', amount: '10000' },
    { type: 'chips', amount: '25000' },
    { type: 'rudevavJoker', amount: '2' },
    { type: 'chips', amount: '50000' },
    { type: 'chips', amount: '2500' },
];
const CARD_NAMES = [
    'book-of-vantaro', 'lucky-clover', 'red-seven', 'cherry-pair', 'diamond-ring', 'gold-bar',
    'silver-coin', 'star-burst', 'crown-jewel', 'magic-lamp', 'golden-bell', 'fire-dragon',
    'ice-queen', 'moon-stone', 'sun-disc', 'thunder-hammer', 'pearl-shell', 'emerald-eye',
    'wild-joker', 'ruby-heart', 'sapphire-wave', 'amber-fly', 'opal-owl', 'jade-tiger',
];
const GAME_SLUGS = ['book-of-vantaro', 'lucky-sevens', 'joker-sevens', 'club-fruits', 'spin-city'];
const CHAPTER_SIZES = [6, 9, 7];
const PRICE_POINTS = [
    { JokerAmount: 10, JokerAmountWas: 15, packageAmount: 1, cardAmountTotal: 5, cardAmountPerPackage: 5, rarityCounts: { 1: 3, 2: 2 } },
    { JokerAmount: 25, JokerAmountWas: 45, packageAmount: 3, cardAmountTotal: 15, cardAmountPerPackage: 5, rarityCounts: { 1: 8, 2: 5, 3: 2 } },
];

function world(state) {
    if (!state.album) {
        state.album = { players: new Map() };
    }
    return state.album;
}

function yearStart(offset) {
    const year = new Date().getUTCFullYear() + offset;
    return Date.UTC(year, 0, 1);
}

function makeBook(slug, title, theme, status, offset, extra = {}) {
    const start = yearStart(offset);
    let nextId = 1;
    const chapters = CHAPTER_SIZES.map((size, c) => ({
        slug: `${slug}-chapter-${c + 1}`,
        title: `Chapter ${c + 1}`,
        theme: c,
        orderBy: c + 1,
        completionReward: 100000 * (c + 1),
        userChapter: 100 * (offset + 2) + c + 1,
        isCollected: false,
        cards: Array.from({ length: size }, (_, i) => ({
            slug: CARD_NAMES[(c * 9 + i) % CARD_NAMES.length],
            assetSlug: i === 0 ? '' : `${CARD_NAMES[(c * 9 + i) % CARD_NAMES.length]}-art`,
            gameSlug: GAME_SLUGS[(c + i) % GAME_SLUGS.length],
            orderBy: i + 1,
            rarity: 1 + (i % 3),
            chapterTheme: c,
            isNew: false,
            isHighBetSize: false,
            isCollected: false,
            cardId: nextId++,
        })),
    }));
    return {
        book: {
            slug, title, theme, flagTitle: title, status,
            hasBoosterPacks: true,
            userBook: 10 + offset,
            isCollected: false,
            completionReward: 5000000,
            start, end: start + YEAR_MS - 30 * 24 * 3600 * 1000,
            ...(status === 2 ? { closeAt: start + YEAR_MS + 60 * 24 * 3600 * 1000 } : {}),
            ...extra,
        },
        chapters,
    };
}

function albumOf(state, userId) {
    const w = world(state);
    if (!w.players.has(userId)) {
        const books = [
            makeBook('album-active', 'Vantaro Treasures', 'vantaro', 1, 0),
            makeBook('album-upcoming', 'Golden Future', 'golden', 0, 1),
            makeBook('album-expired', 'Old Times', 'classic', 2, -1, { boosterPackOfferSlug: 'album-old-times-booster' }),
        ];
        const active = books[0];
        const album = {
            books,
            nextUserCard: 1000,
            nextPack: 1,
            collectable: [],
            quickWins: [{ id: 1, status: 'pre-open', betSize: 5000, source: 'spin', reward: { type: 'chips', amount: '5000' }, created: Date.now() }],
            quickWinProgress: 40,
            boosterPackAmount: 0,
            boosterPackCurrent: null,
            extension: { active: false, price: 12, type: 1, lifetime: 86400, end: 0 },
            rounds: 0,
            races: new Map(),
        };
        // A duplicate and a better find need a first copy in the album.
        own(album, active.chapters[1].cards[1]);
        own(album, active.chapters[2].cards[0]);
        album.collectable.push(found(album, active, active.chapters[0].cards[0], { isNew: true }));
        album.collectable.push(found(album, active, active.chapters[1].cards[1], { isHighBetSize: true, betSize: 20000 }));
        album.collectable.push(found(album, active, active.chapters[2].cards[0], {}));
        w.players.set(userId, album);
    }
    return w.players.get(userId);
}

function own(album, card) {
    if (card.userCard === undefined) {
        card.userCard = album.nextUserCard++;
    }
    card.isCollected = true;
}

// A found copy of card: its fields with the find's flags.
function found(album, book, card, flags) {
    const { cardId, ...fields } = card;
    return { ...fields, isNew: false, isHighBetSize: false, betSize: 5000, ...flags, bookSlug: book.book.slug, cardId };
}

function counts(entry) {
    const cards = entry.chapters.flatMap((c) => c.cards);
    return { total: cards.length, collected: cards.filter((c) => c.isCollected).length };
}

function chapterRecord(chapter) {
    const collected = chapter.cards.filter((c) => c.isCollected).length;
    return {
        ...chapter,
        cardTotalAmount: chapter.cards.length,
        cardCollectedAmount: collected,
        isCompleted: collected === chapter.cards.length,
        hasNewCards: chapter.cards.some((c) => c.isNew),
        hasHighBetSizeCards: chapter.cards.some((c) => c.isHighBetSize),
        cards: chapter.cards.map(({ cardId, ...card }) => card),
    };
}

function bookRecord(entry) {
    const { total, collected } = counts(entry);
    return {
        ...entry.book,
        cardTotalAmount: total,
        cardCollectedAmount: collected,
        isCompleted: collected === total,
        hasNewCards: entry.chapters.some((c) => c.cards.some((card) => card.isNew)),
        hasHighBetSizeCards: entry.chapters.some((c) => c.cards.some((card) => card.isHighBetSize)),
    };
}

function status(state, userId) {
    const album = albumOf(state, userId);
    return {
        collectableMaxAmount: MAX_COLLECTABLE,
        collectableCards: album.collectable.map(({ bookSlug, cardId, ...card }) => card),
        collectableQuickWins: album.quickWins.filter((w) => w.status !== 'Collected'),
        quickWinProgress: album.quickWinProgress,
        quickWinAmount: album.quickWins.filter((w) => w.status === 'pre-open' || w.status === 'Open').length,
        boosterPackAmount: album.boosterPackAmount,
        boosterPackCurrent: album.boosterPackCurrent,
        completedBooks: album.books.filter((b) => counts(b).collected === counts(b).total && !b.book.isCollected).map(bookRecord),
        completedChapters: album.books.flatMap((b) => b.chapters)
            .filter((c) => c.cards.every((card) => card.isCollected) && !c.isCollected).map(chapterRecord),
        cardExtension: album.extension,
    };
}

function bookOf(album, slug) {
    return album.books.find((b) => b.book.slug === slug) ?? null;
}

function detail(entry) {
    return { book: bookRecord(entry), bookChapters: entry.chapters.map(chapterRecord) };
}

function offer(entry) {
    return {
        betSize: 5000, jokers: 10, bookSlug: entry.book.slug, bookTheme: entry.book.theme,
        fallback: false, cardAmount: 5, pricePoints: PRICE_POINTS,
    };
}

function spend(player, price) {
    if (player.jokers < price) {
        return false;
    }
    player.jokers -= price;
    return true;
}

function collectCards(album) {
    for (const card of album.collectable) {
        const entry = bookOf(album, card.bookSlug);
        const original = entry?.chapters.flatMap((c) => c.cards).find((c) => c.cardId === card.cardId);
        if (original) {
            own(album, original);
            original.isNew = original.isNew || card.isNew;
            original.isHighBetSize = original.isHighBetSize || card.isHighBetSize;
        }
    }
    album.collectable = [];
    for (const win of album.quickWins) {
        if (win.status === 'pre-open') {
            win.status = 'Open';
        }
    }
}

function openPack(album, id) {
    const pack = album.boosterPackCurrent;
    if (!pack || pack.id !== id || pack.status !== 0) {
        return false;
    }
    const entry = bookOf(album, pack.bookSlug);
    const cards = entry.chapters.flatMap((c) => c.cards).slice(0, 5);
    pack.status = 1;
    pack.cards = cards.map(({ cardId, ...card }) => ({ ...card, isNew: !card.isCollected }));
    pack.cardIds = cards.map((c) => c.cardId);
    return true;
}

function collectPack(album, id) {
    const pack = album.boosterPackCurrent;
    if (!pack || pack.id !== id || pack.status !== 1) {
        return false;
    }
    const entry = bookOf(album, pack.bookSlug);
    for (const card of entry.chapters.flatMap((c) => c.cards)) {
        if (pack.cardIds.includes(card.cardId)) {
            own(album, card);
        }
    }
    album.boosterPackAmount = Math.max(0, album.boosterPackAmount - 1);
    album.boosterPackCurrent = album.boosterPackAmount > 0 ? newPack(album, entry) : null;
    return true;
}

// A won pack of the active book waits to be opened.
function winPack(album) {
    album.boosterPackAmount += 1;
    if (!album.boosterPackCurrent) {
        album.boosterPackCurrent = newPack(album, album.books[0]);
    }
}

function newPack(album, entry) {
    return { id: album.nextPack++, status: 0, bookSlug: entry.book.slug, bookTheme: entry.book.theme, packageAmount: 1, created: Date.now(), cards: null };
}

function raceOf(state, album, entry) {
    if (!album.races.has(entry.book.slug)) {
        const divisions = RACE_SIZES.map((size, d) => ({
            cluster: RACE_CLUSTERS[d],
            maxLength: 50,
            betSizeMin: RACE_MIN_BETS[d],
            betSizeMax: d < 2 ? RACE_MIN_BETS[d + 1] : null,
            ranking: Array.from({ length: size }, (_, i) => ({
                rank: i + 1,
                userId: players.createPlayer(state, { name: `Racer ${RACE_CLUSTERS[d]} ${i + 1}` }).id,
                collected: entry.book.start + (i + 1) * 86400 * 1000,
            })),
        }));
        album.races.set(entry.book.slug, divisions);
    }
    return album.races.get(entry.book.slug);
}

function leaderboard(state, album, player, entry) {
    const { total, collected } = counts(entry);
    const complete = total === collected;
    const divisions = raceOf(state, album, entry).map((division, d) => {
        const mine = d === PLAYER_DIVISION;
        const user = mine && complete ? { rank: division.ranking.length + 1, userId: player.id, collected: Date.now() } : null;
        return { ...division, isUserCluster: mine, user, ranking: user ? [...division.ranking, user] : division.ranking };
    });
    return { book: bookRecord(entry), leaderboards: divisions };
}

// The CDN pictures of the books: covers, headlines (by theme and by slug) and chapter logos.
function albumPictures(productionFolder) {
    const pictures = [];
    for (const [theme, rgba] of Object.entries(BOOK_THEMES)) {
        pictures.push([`${productionFolder}/collection/books/${theme}.png`, { width: 120, height: 160, rgba, text: theme.toUpperCase() }]);
        pictures.push([`${productionFolder}/collection/headers/headline_${theme}_en.png`, { width: 160, height: 40, rgba, text: theme.toUpperCase() }]);
    }
    for (const slug of BOOK_SLUGS) {
        // The shop's packs name their book by slug where the headline wants a theme.
        pictures.push([`${productionFolder}/collection/headers/headline_${slug}_en.png`, { width: 160, height: 40, rgba: [90, 90, 140, 255], text: 'PACK' }]);
        CHAPTER_SIZES.forEach((_, c) => {
            pictures.push([`${productionFolder}/collection/set/${slug}-chapter-${c + 1}.png`, { width: 120, height: 60, rgba: [80 + 60 * c, 120, 200 - 50 * c, 255], text: `CH ${c + 1}` }]);
        });
    }
    return pictures;
}

// The answer of one album path for the player, or { error: [status, code, message] }.
function handle(state, player, path, body) {
    const album = albumOf(state, player.id);
    if (player.albumPackWon && !album.wonPackGiven) {
        album.wonPackGiven = true;
        winPack(album);
    }
    const entry = typeof body.bookSlug === 'string' ? bookOf(album, body.bookSlug) : null;
    const needsBook = ['symbols/user/book/detail', 'symbols/user/cards/view', 'symbols/user/book/leaderboard',
        'symbols/user/book/booster-pack', 'symbols/user/book/collect'];
    if (needsBook.includes(path) && !entry) {
        return { error: [400, 400, 'Unknown book'] };
    }
    switch (path) {
        case 'symbols/user/status':
        case 'symbols/user/cards/collect':
            if (path === 'symbols/user/cards/collect') {
                collectCards(album);
            }
            return { data: status(state, player.id) };
        case 'symbols/user/books/overview':
            return { data: { books: album.books.map((b) => ({ ...bookRecord(b), chapters: b.chapters.map(chapterRecord) })) } };
        case 'symbols/user/book/detail':
            return { data: detail(entry) };
        case 'symbols/user/cards/view': {
            const ids = Array.isArray(body.userCardIds) ? body.userCardIds : [];
            for (const card of entry.chapters.flatMap((c) => c.cards)) {
                if (ids.includes(card.userCard)) {
                    card.isNew = false;
                    card.isHighBetSize = false;
                }
            }
            return { data: detail(entry) };
        }
        case 'symbols/user/book/leaderboard':
            return { data: leaderboard(state, album, player, entry) };
        case 'symbols/user/book/booster-pack':
            return { data: { book: bookRecord(entry), boosterPack: offer(entry) } };
        case 'symbols/user/booster-pack/buy': {
            const target = album.books.find((b) => b.book.theme === body.bookTheme);
            const point = PRICE_POINTS.find((p) => p.packageAmount === body.packageAmount);
            if (!target || !point) {
                return { error: [400, 400, 'Unknown booster pack'] };
            }
            if (body.jokerPrice !== point.JokerAmount) {
                return { error: [400, 400, 'Wrong price'] };
            }
            if (!spend(player, point.JokerAmount)) {
                return { error: [400, 400, 'Not enough jokers'] };
            }
            album.boosterPackAmount += point.packageAmount;
            if (!album.boosterPackCurrent) {
                album.boosterPackCurrent = newPack(album, target);
            }
            return { data: status(state, player.id) };
        }
        case 'symbols/user/booster-pack/open':
            return openPack(album, body.boosterPackId) ? { data: status(state, player.id) } : { error: [400, 400, 'No such pack to open'] };
        case 'symbols/user/booster-pack/collect':
            return collectPack(album, body.boosterPackId) ? { data: status(state, player.id) } : { error: [400, 400, 'No such pack to collect'] };
        case 'symbols/user/card-extension/buy':
            if (album.extension.active) {
                return { error: [400, 400, 'Extension already active'] };
            }
            if (!spend(player, album.extension.price)) {
                return { error: [400, 400, 'Not enough jokers'] };
            }
            album.extension = { ...album.extension, active: true, end: Math.floor(Date.now() / 1000) + album.extension.lifetime };
            return { data: status(state, player.id) };
        case 'symbols/user/chapter/collect': {
            const chapter = album.books.flatMap((b) => b.chapters).find((c) => c.userChapter === body.userChapter);
            if (!chapter || chapter.isCollected || !chapter.cards.every((c) => c.isCollected)) {
                return { error: [400, 400, 'Chapter not collectable'] };
            }
            chapter.isCollected = true;
            player.chips += chapter.completionReward;
            return { data: status(state, player.id) };
        }
        case 'symbols/user/book/collect': {
            const { total, collected } = counts(entry);
            if (entry.book.isCollected || collected !== total) {
                return { error: [400, 400, 'Book not collectable'] };
            }
            entry.book.isCollected = true;
            player.chips += entry.book.completionReward;
            return { data: status(state, player.id) };
        }
        case 'symbols/quick-win/init':
            return { data: { RewardOptions: QUICK_WIN_REWARDS } };
        case 'symbols/quick-win/draw': {
            const win = album.quickWins.find((w) => w.status === 'Open' || w.status === 'pre-open');
            if (!win) {
                return { error: [400, 400, 'No quick win to draw'] };
            }
            win.status = 'Collectable';
            return { data: { QuickWins: { Wins: album.quickWins.filter((w) => w.status !== 'Collected') } } };
        }
        case 'symbols/quick-win/collect': {
            const win = album.quickWins.find((w) => w.status === 'Collectable');
            if (!win) {
                return { error: [400, 400, 'No quick win to collect'] };
            }
            win.status = 'Collected';
            if (win.reward.type === 'chips') {
                player.chips += Number(win.reward.amount);
            }
            return { data: { QuickWins: { Wins: album.quickWins.filter((w) => w.status !== 'Collected') }, CollectedWin: win } };
        }
        default:
            return { error: [404, 404, `Unknown path ${path}`] };
    }
}

const PATHS = [
    'symbols/user/status', 'symbols/user/books/overview', 'symbols/user/book/detail', 'symbols/user/cards/view',
    'symbols/user/book/leaderboard', 'symbols/user/book/booster-pack', 'symbols/user/booster-pack/buy',
    'symbols/user/booster-pack/open', 'symbols/user/booster-pack/collect', 'symbols/user/cards/collect',
    'symbols/user/card-extension/buy', 'symbols/user/chapter/collect', 'symbols/user/book/collect',
    'symbols/quick-win/init', 'symbols/quick-win/draw', 'symbols/quick-win/collect',
];

function eventPayload(state, userId, event) {
    const s = status(state, userId);
    switch (event) {
        case 'card-update':
            return { event, collectableCards: s.collectableCards, collectableQuickWins: s.collectableQuickWins };
        case 'quickwin-update':
            return { event, collectableQuickWins: s.collectableQuickWins, quickWinProgress: s.quickWinProgress, quickWinAmount: s.quickWinAmount };
        case 'booster-pack-update':
            return { event, boosterPackAmount: s.boosterPackAmount, boosterPackCurrent: s.boosterPackCurrent };
        default:
            return null;
    }
}

function pushStatus(sockets, userId, payload) {
    const message = { s: '', target: 'user', type: 'symbols:status:update', payload };
    return sockets.push({ userId, event: 'message', args: [message] });
}

// POST /__sim/album: throws for a bad request.
async function control(state, sockets, request) {
    const player = players.playerFor(state, request);
    const album = albumOf(state, player.id);
    if (request.event === 'quickwin-alternative') {
        const active = album.books[0].book;
        const payload = request.payload ?? {
            quickwin: { id: 99, status: 'Collectable', betSize: 2000, reward: { type: 'chips', amount: '2000' }, created: Date.now() },
            data: { BookTheme: active.theme, BookTitle: active.title, BetSize: 5000, BoosterPackConfig: { Slug: 'pack-1', Type: 'standard', CardsAmount: 5 } },
        };
        const message = { s: '', target: 'user', type: 'symbols:quickwin-alternative', payload };
        const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
        return { delivered, userId: player.id };
    }
    if (request.event === 'booster-pack-update' && !request.payload) {
        winPack(album);
    }
    const payload = request.payload ?? eventPayload(state, player.id, request.event);
    if (!payload) {
        throw new Error('"event" is one of card-update, quickwin-update, booster-pack-update, quickwin-alternative (or give "payload")');
    }
    const { delivered } = await pushStatus(sockets, player.id, payload);
    return { delivered, userId: player.id, event: payload.event };
}

// Every fifth round of a session finds the next card of the active book not yet waiting.
async function afterRound(state, sockets, player, session) {
    if (session.rounds % 5 !== 0) {
        return;
    }
    const album = albumOf(state, player.id);
    const entry = album.books[0];
    const cards = entry.chapters.flatMap((c) => c.cards);
    const waiting = new Set(album.collectable.map((c) => c.cardId));
    const card = cards.find((c) => !c.isCollected && !waiting.has(c.cardId)) ?? cards[album.rounds % cards.length];
    album.rounds += 1;
    if (album.collectable.length >= MAX_COLLECTABLE) {
        return;
    }
    album.collectable.push(found(album, entry, card, { isNew: !card.isCollected, betSize: session.bet }));
    await pushStatus(sockets, player.id, eventPayload(state, player.id, 'card-update'));
}

// A draw or collect of a quick win tells the player's socket the new spins.
async function afterQuickWin(state, sockets, userId) {
    await pushStatus(sockets, userId, eventPayload(state, userId, 'quickwin-update'));
}

module.exports = { PATHS, handle, status, control, afterRound, afterQuickWin, albumOf, albumPictures };
