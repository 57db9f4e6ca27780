'use strict';

// Named failure scenarios for whole client start-ups. A scenario is a set of answers that
// stand in front of the handlers (in the scripted-answer entry format of lib/scripts.js, so
// they are checked the same way) plus, for the session outcomes, a rule the player lookup of
// lib/players.js applies. Queued scripts still come first: a test can script one answer
// inside a scenario.
//
// Answers per path: "first" entries are used once each, in order, after the scenario was
// selected; "always" answers every request after them. A path ending in "*" stands for every
// path that begins with the rest (a whole tree). "cdn" replaces the CDN that "init" names;
// "socket": "garbage" points the heartbeat's main socket at a listener that speaks garbage;
// "competition": "garbage" makes the competition servers (lib/competitions.js) garble;
// "gemRace": "no-socket" lists the gem race (lib/gemRace.js) without its socket addresses;
// "duelWindow": "broken" lists the high-roller duel with "start_interval" "ab" and no end;
// "player" holds fields that every player made from then on starts with;
// "games" lists the scenario-only games of lib/games.js that join the catalogue;
// "players": "registered" gives new accounts a real e-mail address instead of a dummy one;
// "kalvo": "refused" makes the group identity provider (lib/kalvo.js) refuse every sign-in;
// "pushOnConnect" ({"delayMs", "offer": <template> | "bailout": <step> | "clubs": [<event>] |
// "wall": true})
// pushes a native offer, a bail-out, clubs events (bodies of POST /__sim/clubs) or the wall's
// state (lib/wall.js) to each player
// that long after its socket connected;
// "roundsEveryMs" plays a slot round of every open game session at that pace while the scenario
// is selected (unless --rounds-every-ms sets one); "endedEvents" ends those event slugs as
// POST /__sim/events does.

const { validateEntry } = require('./scripts');
const { defaultWheel } = require('./rudevavWheel');
const { THEMES: DBC_THEMES } = require('./dailyBonusCalendar');

const SERVER_FAILURE = { httpStatus: 500, status: 500, errors: [{ code: 500, message: 'Internal server error' }] };
const MAINTENANCE = { status: 406, errors: [{ code: 406, message: 'Maintenance' }] };
const SESSION_EXPIRED = { status: 403, errors: [{ code: 6, message: 'Session expired' }] };
const CATALOG = '/cdn/content/catalog.json';
const CATALOG_HASH = '/cdn/content/catalog.hash';
const PACKS = '/cdn/content/packs/*';
const VERSIONS = '/cdn/app_production/cv.json';
const MIB = 1024 * 1024;
const NOT_FOUND = { httpStatus: 404, body: 'Not found' };
// Longer than any time-out of the client; the answer never comes in time.
const SILENT = { delayMs: 600000, drop: 'close' };
// The session of the broken sign-up answers: a client log must never show it whole.
const ANSWERED_SESSION = { session: { id: 'sess-scenario-0f1e2d3c4b5a6978', validUntil: 4102444800 } };

const SCENARIOS = {
    default: {
        about: 'every call answers normally',
    },
    'init-fails-once': {
        about: 'the first "init" answers HTTP 500, later ones succeed',
        answers: { '/init': { first: [SERVER_FAILURE] } },
    },
    'init-fails': {
        about: 'every "init" answers HTTP 500',
        answers: { '/init': { always: SERVER_FAILURE } },
    },
    maintenance: {
        about: 'every "init" answers the maintenance envelope (status 406)',
        answers: { '/init': { always: MAINTENANCE } },
    },
    'expired-session': {
        about: 'the sessions open when it is selected are expired (API error 6); new ones work',
        session: 'expire-open',
    },
    'deleted-account': {
        about: 'every heartbeat answers API error 4 (account deleted)',
        session: 'deleted',
    },
    'kalvo-refused': {
        about: 'as "deleted-account", and the group identity provider refuses every sign-in ("?error=access_denied")',
        session: 'deleted',
        kalvo: 'refused',
    },
    banned: {
        about: 'every heartbeat answers API error 115 (banned)',
        session: 'banned',
    },
    'heartbeat-error': {
        about: 'every "heartbeat" answers HTTP 500',
        answers: { '/heartbeat': { always: SERVER_FAILURE } },
    },
    'heartbeat-held': {
        about: 'every "heartbeat" is held 1 s and its connection closed without an answer',
        answers: { '/heartbeat': { always: { delayMs: 1000, drop: 'close' } } },
    },
    'expired-on-validation': {
        about: 'the first "heartbeat" answers API error 6 with status 403 (session expired)',
        answers: { '/heartbeat': { first: [SESSION_EXPIRED] } },
    },
    'shop-pictures-missing': {
        about: 'every shop card picture (GET and HEAD under shop-tiles/) answers HTTP 404',
        answers: { '/cdn/app_production/shop-tiles/*': { always: NOT_FOUND } },
    },
    'catalog-missing': {
        about: 'the content catalogue and its hash file answer HTTP 404',
        answers: { [CATALOG]: { always: NOT_FOUND }, [CATALOG_HASH]: { always: NOT_FOUND } },
    },
    'catalog-not-json': {
        about: 'the content catalogue is not JSON',
        answers: { [CATALOG]: { always: { body: '<html>Bad gateway</html>' } } },
    },
    'catalog-wrong-shape': {
        about: 'the content catalogue is JSON of the wrong shape',
        answers: { [CATALOG]: { always: { body: { entries: 'none', packs: 7 } } } },
    },
    'catalog-slow': {
        about: 'the content catalogue and its hash file answer after 10 minutes',
        answers: { [CATALOG]: { always: SILENT }, [CATALOG_HASH]: { always: SILENT } },
    },
    'catalog-huge': {
        about: 'the content catalogue answers padded to 5 MiB, over the limit of a catalogue',
        answers: { [CATALOG]: { always: { body: { entries: [], packs: [] }, padBytes: 5 * MIB } } },
    },
    'versions-huge': {
        about: 'the version file cv.json answers padded to 5 MiB, over the limit of a version file',
        answers: { [VERSIONS]: { always: { body: {}, padBytes: 5 * MIB } } },
    },
    'texts-huge': {
        about: 'every file of /static/ (the texts) answers padded to 5 MiB, over the limit of a text',
        answers: { '/static/*': { always: { body: '', padBytes: 5 * MIB } } },
    },
    'pack-stalls': {
        about: 'every skin pack trickles in at one byte a second',
        answers: { [PACKS]: { always: { body: 'x'.repeat(4096), dripBytesPerSecond: 1 } } },
    },
    'cdn-refused': {
        about: '"init" names a CDN on a port that refuses connections (127.0.0.1:1/cdn)',
        cdn: '127.0.0.1:1/cdn',
    },
    'init-silent': {
        about: 'every "init" (the first API call) answers after 10 minutes',
        answers: { '/init': { always: SILENT } },
    },
    'signup-silent': {
        about: 'every "quickSignup" (the call after "init" on a new device) answers after 10 minutes',
        answers: { '/quickSignup': { always: SILENT } },
    },
    'answer-huge': {
        about: 'every "quickSignup" answers its envelope padded to 50 MB, chunked without a length',
        answers: { '/quickSignup': { always: { r: ANSWERED_SESSION, padBytes: 50 * 1024 * 1024 } } },
    },
    'answer-junk': {
        about: 'every "quickSignup" answers a sign-up envelope with two bytes of junk after it',
        answers: { '/quickSignup': { always: { body: `${JSON.stringify({ status: 200, r: ANSWERED_SESSION })}x!` } } },
    },
    'gem-race-no-socket': {
        about: 'the heartbeat lists the gem race without "socket" and "socket_dev"',
        gemRace: 'no-socket',
    },
    'competition-garbage': {
        about: 'every competition server follows each message with a truncated copy and a binary event without attachment',
        competition: 'garbage',
    },
    'socket-garbage': {
        about: 'the heartbeat names a main socket that accepts TCP and answers garbage',
        socket: 'garbage',
    },
    highroller: {
        about: 'every player made after it is a high roller (4 200 / 5 000 loyalty points, two days and an hour left); the catalogue gains the six "upper-floor" games',
        player: { highroller: true },
        games: ['vault-royale', 'diamond-deck', 'golden-suite', 'penthouse-reels', 'velvet-sevens', 'crown-jewels'],
    },
    'duel-window-broken': {
        about: 'the heartbeat lists the high-roller duel with "start_interval" "ab" and no "end_interval" (the duel stays closed)',
        duelWindow: 'broken',
    },
    'league-finale': {
        about: 'new players have an uncollected previous league season with a 50 000 chips reward (the season finale opens)',
        player: { leagueFinale: true },
    },
    'league-path-fails': {
        about: 'every "league2/division/get/path" answers HTTP 500 (the league scene stays loading)',
        answers: { '/league2/division/get/path': { always: SERVER_FAILURE } },
    },
    'grid-lobby': {
        about: 'new players carry the split test "lobby-layout-test" = "grid" (the lobby shows the grid)',
        player: { splitTests: { 'lobby-layout-test': 'grid' } },
    },
    'registered-player': {
        about: 'every new account has a real e-mail address (player-<n>@example.invalid) and status active',
        players: 'registered',
    },
    'static-silent': {
        about: 'every file of /static/ (the texts) answers after 10 minutes',
        answers: { '/static/*': { always: SILENT } },
    },
    'game-page-fails': {
        about: 'every game page (/static/games/) answers HTTP 404',
        answers: { '/static/games/*': { always: NOT_FOUND } },
    },
    'rudevav-wheel': {
        about: 'every player made after it starts with a collectable rudevav wheel, answered by "rudevav-wheel/init"',
        player: { rudevavWheel: defaultWheel() },
    },
    'rudevav-collect-fails': {
        about: 'every "rudevav-wheel/collect" answers HTTP 500',
        answers: { '/rudevav-wheel/collect': { always: SERVER_FAILURE } },
    },
    'club-member': {
        about: 'every player made after it starts at level 15 as a member of the public club "Sim Club"; the catalogue gains "club-classic", whose one rudevav is the club rudevav (open from level 15)',
        player: { clubMember: true, level: 15 },
        games: ['club-classic'],
    },
    'club-leader': {
        about: 'every player made after it starts at level 15 as the leader of "Sim Club", where two players ask to join',
        player: { clubLeader: true, level: 15 },
        games: ['club-classic'],
    },
    'club-celebrations': {
        about: 'as "club-member"; 20 s after the socket connects the club reaches a new level and rank and the player wins the club rudevav',
        player: { clubMember: true, level: 15 },
        games: ['club-classic'],
        pushOnConnect: { delayMs: 20000, clubs: [{ event: 'club-level-achieved' }, { event: 'club-rank-achieved' }, { event: 'rudevav-started', winner: 'me', chips: 180000 }] },
    },
    'club-vault': {
        about: 'as "club-member", but the club challenge has expired with two tasks done and the vault locked (its missing keys cost more jokers than the player has)',
        player: { clubMember: true, clubChallengeOver: true, level: 15 },
        games: ['club-classic'],
    },
    'club-vault-open': {
        about: 'as "club-vault", but every key of the vault is found: it opens for its 100 000 chips',
        player: { clubMember: true, clubChallengeOver: true, clubVaultUnlocked: true, level: 15 },
        games: ['club-classic'],
    },
    'club-banned': {
        about: 'every player made after it starts at level 15 banned from the clubs for an hour (by the emulator clock)',
        player: { clubBanned: true, level: 15 },
    },
    'clubs-load-fails': {
        about: 'every "clubs/user/get" answers HTTP 500',
        answers: { '/clubs/user/get': { always: SERVER_FAILURE } },
    },
    'mailbox-fails': {
        about: 'every "mailbox/get" answers HTTP 500',
        answers: { '/mailbox/get': { always: SERVER_FAILURE } },
    },
    'halloffame-detail-fails': {
        about: 'every "leaderboard2/ranking/detail" answers HTTP 500',
        answers: { '/leaderboard2/ranking/detail': { always: SERVER_FAILURE } },
    },
    subscriber: {
        about: 'new players carry the daily subscriptions "dlb-chips" (active) and "dlb-joker" (stopped)',
        player: { subscriber: true },
    },
    'welcome-layer': {
        about: 'new players are offered the welcome package ("welcomeZq2", 50000 chips) until they perform "welcome-zq2-layer"',
        player: { welcomeLayer: true },
    },
    xmas: {
        about: 'new players see the Christmas gift ("XMAS-GIFT"), the lottery ("raffle-item"/"xmas23") and its draw ("user-actions"/"xmas23", outcome "lose")',
        player: { xmasOutcome: 'lose', xmasEvents: true },
    },
    'xmas-win': {
        about: 'as "xmas", with the lottery outcome "win"',
        player: { xmasOutcome: 'win', xmasEvents: true },
    },
    'xmas-gift-unknown-game': {
        about: 'as "xmas", and the gift names a game outside the catalogue',
        player: { xmasOutcome: 'lose', xmasEvents: true, xmasGiftSlug: 'no-such-slot' },
    },
    'user-actions-perform-fails': {
        about: 'as "xmas", and every "user-actions/perform" answers HTTP 500',
        player: { xmasOutcome: 'lose', xmasEvents: true },
        answers: { '/user-actions/perform': { always: SERVER_FAILURE } },
    },
    'world-cup': {
        about: 'new players see the football event "world-cup-2026": an open match DE – FR 10 minutes ahead and one collectable stake (POST /__sim/world-cup settles more)',
        player: { worldCup: true },
    },
    'dice-board': {
        about: 'new players see the dice board "board-game-spring" (type "board-game"): 24 fields, stage 1, 3 throws (POST /__sim/dice-board sets throws, field and the next dice)',
        player: { diceBoard: true },
    },
    'dice-board-treasure': {
        about: 'as "dice-board", and the player stands one throw (1 + 1) before the treasure',
        player: { diceBoard: 'treasure' },
    },
    'dice-roll-fails': {
        about: 'as "dice-board", and every "board-game2/game/dice/roll" answers HTTP 500',
        player: { diceBoard: true },
        answers: { '/board-game2/game/dice/roll': { always: SERVER_FAILURE } },
    },
    'the-wall': {
        about: 'new players see the wall event "the-wall-spring" with 3 of 3 bugs at 57.9 %; slot rounds raise the progress and POST /__sim/wall sets the bugs; the state is pushed 3 s after the socket connects (instead of the example toast, so that the bug toasts show)',
        player: { theWall: true },
        pushOnConnect: { delayMs: 3000, wall: true },
    },
    'wall-play-fails': {
        about: 'as "the-wall", and every "thewall/play" answers HTTP 500',
        player: { theWall: true },
        answers: { '/thewall/play': { always: SERVER_FAILURE } },
    },
    'happy-hour': {
        about: 'new players see the chips sale with the chips booster (the happy-hour popup)',
        player: { happyHour: true },
    },
    'shop-data-fails': {
        about: 'every "shop/v2/initData" answers HTTP 500',
        answers: { '/shop/v2/initData': { always: SERVER_FAILURE } },
    },
    'extra-bets-set-fails': {
        about: 'every "extra-bets/event/settings/set" answers HTTP 500',
        answers: { '/extra-bets/event/settings/set': { always: SERVER_FAILURE } },
    },
    'competition-initial-fails': {
        about: 'every "competitions2/initial" answers HTTP 500',
        answers: { '/competitions2/initial': { always: SERVER_FAILURE } },
    },
    'daily-bonus': {
        about: 'every player made after it has the second daily login bonus\'s day 3 collectable',
        player: { dailyBonus: 'v2' },
    },
    'daily-bonus-v1': {
        about: 'every player made after it has the first daily login bonus\'s day 2 collectable, with subscribers\' extras on day 3',
        player: { dailyBonus: 'v1' },
    },
    'daily-bonus-v1-missed': {
        about: 'every player made after it missed day 3 of the first daily login bonus (unlocking costs 5 jokers)',
        player: { dailyBonus: 'v1-missed' },
    },
    'daily-bonus-v1-missed-dear': {
        about: 'every player made after it missed day 3 of the first daily login bonus, and unlocking it costs 50 jokers (more than a new player holds)',
        player: { dailyBonus: 'v1-missed-dear' },
    },
    'daily-bonus-v1-broken': {
        about: 'every player made after it has a broken first daily login bonus chain, day 1 collectable',
        player: { dailyBonus: 'v1-broken' },
    },
    'daily-bonus-fails': {
        about: 'every "daily-login-bonus/userLogin" and "login-bonus/get" answers HTTP 500',
        answers: {
            '/daily-login-bonus/userLogin': { always: SERVER_FAILURE },
            '/login-bonus/get': { always: SERVER_FAILURE },
        },
    },
    'achievements-overview-403': {
        about: 'every "achievements/user/overview" answers {"status": 403, "errors": [{"code": 403}]}',
        answers: { '/achievements/user/overview': { always: { status: 403, errors: [{ code: 403 }] } } },
    },
    'achievements-collect-fails': {
        about: 'every "achievements/user/stages/collect" answers HTTP 500 (the card still offers the collect)',
        answers: { '/achievements/user/stages/collect': { always: SERVER_FAILURE } },
    },
    'achievements-offer-ended': {
        about: 'every player made after it gets a gem shop offer that ended a minute before each answer',
        player: { gemShopEnded: true },
    },
    'profile-update-fails': {
        about: 'every "user/profile/personal/update", "user/updateEmail" and "user/password/update" answers HTTP 500',
        answers: {
            '/user/profile/personal/update': { always: SERVER_FAILURE },
            '/user/updateEmail': { always: SERVER_FAILURE },
            '/user/password/update': { always: SERVER_FAILURE },
        },
    },
    'native-offer': {
        about: 'every player gets the native offer "event-booster-2" 5 s after its socket connected',
        pushOnConnect: { delayMs: 5000, offer: 'single' },
    },
    bailout: {
        about: 'every player gets a step-3 bail-out 5 s after its socket connected',
        pushOnConnect: { delayMs: 5000, bailout: 3 },
    },
    'bailout-collect-fails': {
        about: 'as "bailout", and every "bailout2/collect" answers HTTP 500',
        pushOnConnect: { delayMs: 5000, bailout: 3 },
        answers: { '/bailout2/collect': { always: SERVER_FAILURE } },
    },
    'roadmap-fails': {
        about: 'every "road-to-vegas/get" answers HTTP 500: no roadmap teaser, no roadmap after level-ups',
        answers: { '/road-to-vegas/get': { always: SERVER_FAILURE } },
    },
    'signup-reminder': {
        about: 'every player made after it gets a sign-up reminder of 500000 chips in its first heartbeat',
        player: { signUpReminderChips: 500000 },
    },
    'ratebox-first-start': {
        about: 'the remote settings have the rating box shown after the first start\'s bonus wheel claim',
        player: { rateboxFirstStart: true },
    },
    'web-offer': {
        about: 'every player made after it sees the lobby teaser open the web offer page /static/weblayer/offer.html',
        player: { webOffer: true },
    },
    'update-available': {
        about: 'every heartbeat announces version 99.0.0 with a 50000-chip upgrade reward',
        player: { updateReminder: 'available' },
    },
    'update-forced': {
        about: 'as "update-available", and the update is forced',
        player: { updateReminder: 'forced' },
    },
    'pending-deletion': {
        about: 'every player made after it has its account deletion scheduled 3 days ahead',
        player: { purgeInDays: 3 },
    },
    'loyalty-gift': {
        about: 'every player made after it has the monthly loyalty gift waiting (a heartbeat layer until claimed)',
        player: { loyaltyGift: true },
    },
    'loyalty-claim-fails': {
        about: 'as "loyalty-gift", and every "loyalty/claimSurprise" answers HTTP 500',
        player: { loyaltyGift: true },
        answers: { '/loyalty/claimSurprise': { always: SERVER_FAILURE } },
    },
    'scratch-card': {
        about: 'every player made after it holds a new chips scratch card (the heartbeat\'s matchThree is active)',
        player: { scratchCardStart: 'chips' },
    },
    'magic-wheel-claim-fails': {
        about: 'every magic wheel claim ("bonus") answers HTTP 500',
        answers: { '/bonus': { always: SERVER_FAILURE } },
    },
    'wheel-use-fails': {
        about: 'every fortune wheel spend ("vovedaro-wheel/use") answers HTTP 500',
        answers: { '/vovedaro-wheel/use': { always: SERVER_FAILURE } },
    },
    'payment-box-ready': {
        about: 'every player made after it has its active payment box chest collectable',
        player: { paymentBoxReady: true },
    },
    'payment-box-collect-fails': {
        about: 'as "payment-box-ready", and every "payment-box/collect" answers HTTP 500',
        player: { paymentBoxReady: true },
        answers: { '/payment-box/collect': { always: SERVER_FAILURE } },
    },
    'piggy-free': {
        about: 'every player made after it has its piggy bank\'s next crack granted for free (no store purchase)',
        player: { piggy: 'free' },
    },
    'piggy-sale-double': {
        about: 'every player made after it has a double-reward piggy-bank sale, and the sale popup auto-starts',
        player: { piggy: 'sale-double', piggyPopupAutoStart: true },
    },
    'piggy-sale-triple': {
        about: 'every player made after it has a triple-reward piggy-bank sale, and the sale popup auto-starts',
        player: { piggy: 'sale-triple', piggyPopupAutoStart: true },
    },
    'piggy-discount': {
        about: 'every player made after it has a piggy-bank payment sale (discount), and the sale popup auto-starts',
        player: { piggy: 'discount', piggyPopupAutoStart: true },
    },
    'journey-select-fails': {
        about: 'every "journey3/map-selector/select" answers HTTP 500',
        answers: { '/journey3/map-selector/select': { always: SERVER_FAILURE } },
    },
    'piggy-buy-fails': {
        about: 'every "piggy-bank/buy" answers HTTP 500',
        answers: { '/piggy-bank/buy': { always: SERVER_FAILURE } },
    },
    'video-limited': {
        about: 'every player made after it may watch no rewarded video for 91 s ("video/bookable" answers {"video": false, "nextVideo": 91})',
        player: { videoLimitedFor: 91 },
    },
    'gift-box-no-prize': {
        about: 'every player made after it draws gift box answers ("video/bookRandom") without a reward',
        player: { giftBoxNoPrize: true },
    },
    'cosmetics-buy-fails': {
        about: 'every "/cosmetic-items/buy" and "cosmetic-items/activate" answers HTTP 500',
        answers: {
            '/cosmetic-items/buy': { always: SERVER_FAILURE },
            '/cosmetic-items/activate': { always: SERVER_FAILURE },
        },
    },
    'my-rudevav-spin-fails': {
        about: 'every "my-rudevav/rudevav/draw/spin" answers HTTP 500',
        answers: { '/my-rudevav/rudevav/draw/spin': { always: SERVER_FAILURE } },
    },
    'dbc-no-variant': {
        about: 'every player made after it gets the daily bonus calendar\'s heartbeat entry without a "variant"',
        player: { dbcNoVariant: true },
    },
    ...Object.fromEntries(DBC_THEMES.map((variant) => [`dbc-${variant}`, {
        about: `every player made after it gets the daily bonus calendar's heartbeat entry with the variant "${variant}"`,
        player: { dbcVariant: variant },
    }])),
    'community-participate-fails': {
        about: 'every "community-event/event/participate" answers HTTP 500',
        answers: { '/community-event/event/participate': { always: SERVER_FAILURE } },
    },
    'dbc-fails': {
        about: 'every "daily-bonus-calendar2/user/initial" answers HTTP 500',
        answers: { '/daily-bonus-calendar2/user/initial': { always: SERVER_FAILURE } },
    },
    'plus-calendar-owed': {
        about: 'every player made after it holds the plus calendar\'s pass with stages 1 and 2 collected free only; the heartbeat\'s plus layer asks for the pass scene at start',
        player: { plusCalendarOwed: true },
    },
    'plus-calendar-collect-fails': {
        about: 'as plus-calendar-owed, and every "plus-calendar/calendar/plus-reward/collect" and "rewards/collect" answers HTTP 500',
        player: { plusCalendarOwed: true },
        answers: {
            '/plus-calendar/calendar/plus-reward/collect': { always: SERVER_FAILURE },
            '/plus-calendar/calendar/rewards/collect': { always: SERVER_FAILURE },
        },
    },
    'album-collect-fails': {
        about: 'every "symbols/user/cards/collect" answers HTTP 500',
        answers: { '/symbols/user/cards/collect': { always: SERVER_FAILURE } },
    },
    'album-overview-fails': {
        about: 'every "symbols/user/books/overview" answers HTTP 500',
        answers: { '/symbols/user/books/overview': { always: SERVER_FAILURE } },
    },
    'album-booster-open-fails': {
        about: 'every new player wins a booster pack, and every "symbols/user/booster-pack/open" answers HTTP 500',
        player: { albumPackWon: true },
        answers: { '/symbols/user/booster-pack/open': { always: SERVER_FAILURE } },
    },
    'chest-ready': {
        about: 'every player made after it has the task chest\'s three tasks finished, the chest locked for 5 s',
        player: { taskChestReady: true },
    },
    suitcase: {
        about: 'new players take part in the suitcase banker game "brastow-spring" (type "BRASTOW"), 3 of 10 suitcases collected; each slot round and POST /__sim/suitcase collect more',
        player: { suitcase: 'running' },
    },
    'suitcase-ready': {
        about: 'as "suitcase", with all 10 suitcases collected: the game is collectable',
        player: { suitcase: 'collectable' },
    },
    'suitcase-fails-once': {
        about: 'as "suitcase-ready", and the first "brastow/setPicked" and the first "brastow/takeOffer" answer HTTP 500',
        player: { suitcase: 'collectable' },
        answers: {
            '/brastow/setPicked': { first: [SERVER_FAILURE] },
            '/brastow/takeOffer': { first: [SERVER_FAILURE] },
        },
    },
    'chest-increase-fails': {
        about: 'every "treasurehunt/rewardIncrease" answers HTTP 500',
        answers: { '/treasurehunt/rewardIncrease': { always: SERVER_FAILURE } },
    },
    'fishing-fails': {
        about: 'every "fish-n-chips/" call answers HTTP 500',
        answers: { '/fish-n-chips/*': { always: SERVER_FAILURE } },
    },
    'boosters-fail': {
        about: 'every "user-boosters-v2/getV2" answers HTTP 500',
        answers: { '/user-boosters-v2/getV2': { always: SERVER_FAILURE } },
    },
    bingo: {
        about: 'new players see the bingo event "bingo2-spring" (type "bingo2"), not yet opted in; after "bingo2/game/run" slot rounds and POST /__sim/bingo add balls up to 10 ("playable")',
        player: { bingo: true },
    },
    'bingo-playable': {
        about: 'as "bingo", and the player has all 10 balls: a round can start at once',
        player: { bingo: 'playable' },
    },
    'bingo-draw-slow': {
        about: 'as "bingo-playable", and every "bingo2/game/ball/draw" is answered 4 s late (past the 3 s between draws)',
        player: { bingo: 'playable', bingoDrawDelayMs: 4000 },
    },
    'bingo-quick': {
        about: 'as "bingo-playable", with 1 s between draws (BallDrawOffset 1): a whole round in a short run',
        player: { bingo: 'playable', bingoDrawOffset: 1 },
    },
    penthouse: {
        about: 'new players see the penthouse spin challenge "penthouse-party-spring" on floor 0 (10 spins to win 400 chips); slot rounds count the spins and wins, POST /__sim/penthouse pushes a status; the drop slot has ended, so that its popups do not cover the penthouse buttons',
        player: { penthouse: true },
        endedEvents: ['drop-slot-spring'],
    },
    'penthouse-rounds': {
        about: 'as "penthouse", and every open game session plays a slot round every 1.5 s (unless --rounds-every-ms sets the pace)',
        player: { penthouse: true },
        roundsEveryMs: 1500,
        endedEvents: ['drop-slot-spring'],
    },
    dinodigger: {
        about: 'new players see the digging game "dino-digger-spring" (type "competitions3"): its socket on /dinodigger/, a 4 x 7 map of stage 1 of 3, 2 spin shovels, 1 bought shovel, 1 detector (POST /__sim/dinodigger ends the game)',
        player: { dinoDigger: true },
    },
    'dinodigger-init-fails': {
        about: 'as "dinodigger", and every "competitions3/initData" answers HTTP 500',
        player: { dinoDigger: true },
        answers: { '/competitions3/initData': { always: SERVER_FAILURE } },
    },
    'dinodigger-garbage': {
        about: 'as "dinodigger", and every digging message is followed by an attachment that is no MessagePack and a map with an integer key',
        player: { dinoDigger: true },
    },
    'dinodigger-idle': { about: 'as "dinodigger", and no digging game runs yet (status "inactive")', player: { dinoDigger: true } },
    'dinodigger-waiting': { about: 'as "dinodigger", and the game waits for players (status "pending")', player: { dinoDigger: true } },
    'dinodigger-ended': {
        about: 'as "dinodigger", and the first game is over ("game-quit" with its stats and rewards; collect starts a new game)',
        player: { dinoDigger: true },
    },
};

const NAMES = Object.keys(SCENARIOS);

function checkName(name) {
    if (typeof name !== 'string' || !Object.hasOwn(SCENARIOS, name)) {
        throw new Error(`unknown scenario ${JSON.stringify(name)}; known: ${NAMES.join(', ')}`);
    }
    return name;
}

// The selected scenario with its remaining one-shot answers.
class ActiveScenario {
    constructor(name) {
        this.name = checkName(name);
        const spec = SCENARIOS[name];
        this.session = spec.session ?? null;
        this.cdn = spec.cdn ?? null;
        this.socket = spec.socket ?? null;
        this.competition = spec.competition ?? null;
        this.gemRace = spec.gemRace ?? null;
        this.duelWindow = spec.duelWindow ?? null;
        this.player = spec.player ?? null;
        this.players = spec.players ?? null;
        this.games = spec.games ?? null;
        this.pushOnConnect = spec.pushOnConnect ?? null;
        this.kalvo = spec.kalvo ?? null;
        this.roundsEveryMs = spec.roundsEveryMs ?? null;
        this.endedEvents = spec.endedEvents ?? null;
        this.answers = new Map();
        for (const [p, { first = [], always = null }] of Object.entries(spec.answers ?? {})) {
            this.answers.set(p, {
                first: first.map((entry, i) => validateEntry(`${name} ${p} first[${i}]`, entry)),
                always: always === null ? null : validateEntry(`${name} ${p} always`, always),
            });
        }
    }

    // The scenario's answer for a request to p, or null for the normal one.
    take(p) {
        let answers = this.answers.get(p);
        for (const [key, value] of this.answers) {
            if (!answers && key.endsWith('*') && p.startsWith(key.slice(0, -1))) {
                answers = value;
            }
        }
        if (!answers) {
            return null;
        }
        return answers.first.length > 0 ? answers.first.shift() : answers.always;
    }

    describe() {
        return { name: this.name, about: SCENARIOS[this.name].about };
    }
}

module.exports = { SCENARIOS, NAMES, checkName, ActiveScenario };
