'use strict';

// The emulator's players: accounts, their logins and their sessions, kept in the handler
// state (so /__sim/reset forgets them). Every login handler ends in openSession; the heartbeat
// and the account calls find the player by the body's "sessionId".
//
// A new account is the default player: a guest with chips, jokers and a level, so that a
// fresh client has something to show. Sessions last seven days; a session id the emulator
// did not give out (or gave out before a reset) is expired, which the client must handle.

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { answer, fail } = require('./envelope');
const { flags: slotRaceFlags } = require('./slotRace');

const SESSION_SECONDS = 7 * 24 * 3600;
const DUMMY_EMAIL_DOMAIN = 'guest.vantaro.invalid';
const SEEDED_EMAIL = 'ada@example.invalid';
const SEEDED_PASSWORD = 'correct-horse-7';
// The domain of the real addresses that the scenario "registered-player" gives new accounts.
const REGISTERED_EMAIL_DOMAIN = 'example.invalid';

// The quick-play password the backend shares with the builds (the repository's build
// settings); null when the file is not there, and then any non-empty password passes.
const QUICK_PLAY_PASSWORD = (() => {
    try {
        const file = path.join(__dirname, '..', '..', '..', 'content', 'build', 'settings.json');
        return JSON.parse(fs.readFileSync(file, 'utf8')).quickPlayPassword ?? null;
    } catch {
        return null;
    }
})();

function store(state) {
    if (!state.players) {
        state.players = {
            users: new Map(),          // user id -> player
            sessions: new Map(),       // session id -> { userId, validUntil }
            emails: new Map(),         // lower-case e-mail -> user id
            usernames: new Set(),      // lower-case user names in use
            providers: new Map(),      // "facebook:<token>" ... -> user id
            migrationTokens: new Map(),// migration token -> user id, or null once used
            directLogins: new Map(),   // direct-login hash -> user id
        };
        // A registered account for manual runs: log in with this e-mail and password.
        const seeded = createPlayer(state, {
            name: 'Ada',
            email: SEEDED_EMAIL,
            password: SEEDED_PASSWORD,
            level: 48,
            chips: 12500000,
        });
        state.players.emails.set(SEEDED_EMAIL, seeded.id);
        state.players.usernames.add('ada');
    }
    return state.players;
}

// The grace period of an account deletion, sent as the remote setting "user-delete-time".
const USER_DELETE_SECONDS = 7 * 24 * 3600;

function now() {
    return Math.floor(Date.now() / 1000);
}

function newId(prefix) {
    return `${prefix}-${crypto.randomBytes(6).toString('hex')}`;
}

// A player who registered: a real e-mail address, a name, the seeded account's password (so a
// run can change it), status active.
function registeredFields(number) {
    return { name: `Player ${number}`, email: `player-${number}@${REGISTERED_EMAIL_DOMAIN}`, password: SEEDED_PASSWORD, status: 'active' };
}

function createPlayer(state, fields = {}) {
    const players = state.players ?? store(state);
    const id = newId('u');
    const number = 1000 + players.users.size;
    const player = {
        id,
        name: `Guest ${number}`,
        email: `${id}@${DUMMY_EMAIL_DOMAIN}`,
        password: null,
        locale: 'en_GB',
        status: 'active',
        created: now(),
        chips: 250000,
        jokers: 15,
        level: 12,
        levelProgress: 0.42,
        newsletter: 0,
        isFbUser: false,
        isSsoUser: false,
        purgeDate: null,
        splitTests: { 'lobby-layout': 'b', 'shop-offer': 'control' },
        ...state.playerFields,
        ...(state.newPlayers === 'registered' ? registeredFields(number) : {}),
        ...fields,
    };
    // A scenario's deletion in progress: the purge date lies that many days after creation.
    if (typeof player.purgeInDays === 'number') {
        player.purgeDate = now() + player.purgeInDays * 24 * 3600;
        delete player.purgeInDays;
    }
    players.users.set(id, player);
    if (state.newPlayers === 'registered' && !fields.email) {
        players.emails.set(player.email, id);
    }
    return player;
}

// The player a control names ("userId"), else the newest player who signed up: the members
// the clubs' world makes for its clubs are not such players.
function playerFor(state, request) {
    const users = store(state).users;
    if (request.userId !== undefined) {
        const player = typeof request.userId === 'string' ? users.get(request.userId) : undefined;
        if (!player) {
            throw new Error('"userId" names no player');
        }
        return player;
    }
    const signedUp = [...users.values()].filter((player) => !player.worldMember);
    if (signedUp.length === 0) {
        throw new Error('no player yet');
    }
    return signedUp[signedUp.length - 1];
}

function openSession(state, player) {
    const sessionId = `s-${crypto.randomBytes(16).toString('hex')}`;
    const validUntil = now() + SESSION_SECONDS;
    store(state).sessions.set(sessionId, { userId: player.id, validUntil });
    return answer({ session: { id: sessionId, validUntil } });
}

// The player of the body's session, or the envelope the backend answers when there is none:
// status 403 with API error 6 for an unknown or expired session, 115 for a banned player and
// 4 for a deleted account. With refusal (the heartbeat's session check), state.accountRefusal
// ("deleted" or "banned", set by a scenario) refuses every player that way.
// The uncollected round wins of the personal rudevav leaderboard (lib/myRudevavLeague.js), one
// "league2-leaderboard-reward" item each.
function leagueWinItems(player) {
    const wins = player.leagueWins ?? 0;
    return wins > 0 ? { 'league2-leaderboard-reward': Array.from({ length: wins }, (_, i) => ({ id: i + 1 })) } : {};
}

// Pushes "suite_user_wallet" with the player's chips (a payout credited outside a round).
function pushWallet(sockets, player) {
    const message = { s: 'suite', target: 'user', type: 'wallet', payload: { user: { wallet: { chips: player.chips, real: 0 } } } };
    return sockets.push({ userId: player.id, event: 'message', args: [message] });
}

function playerOf(state, body, { refusal = false } = {}) {
    const players = store(state);
    const session = players.sessions.get(body?.sessionId);
    if (!session || session.validUntil < now()) {
        return { error: fail(403, 6, 'Session expired') };
    }
    const player = players.users.get(session.userId);
    const status = (refusal ? state.accountRefusal : undefined) ?? player?.status;
    if (!player || status === 'deleted') {
        return { error: fail(403, 4, 'Account deleted') };
    }
    if (status === 'banned') {
        return { error: fail(403, 115, 'User banned') };
    }
    return { player };
}

// Ends every session given out so far; sessions opened later work.
function expireOpenSessions(state) {
    for (const session of store(state).sessions.values()) {
        session.validUntil = 0;
    }
}

// The user block that heartbeats and account answers carry.
function userBlock(player) {
    return {
        id: player.id,
        name: player.name,
        email: player.email,
        wallet: { chips: player.chips, real: 0 },
        newsletter: player.newsletter,
        locale: player.locale,
        status: player.status,
        created: player.created,
        level: player.level,
        nextLevel: player.level + 1,
        levelProgress: player.levelProgress,
        maxLevel: false,
        avatar: player.avatar ?? '/avatars/default/3.png',
        rudevavJoker: player.jokers,
        geoCountry: 'DE',
        levelUp: {
            cards: [
                { rewardType: 'Reward', slug: 'chips', amount: 50000, diffPercentage: 10, difference: 5000 },
                { rewardType: 'Feature', slug: 'clubs', amount: 0, diffPercentage: 0, difference: 0 },
            ],
        },
        purgeDate: player.purgeDate,
        isFbUser: player.isFbUser,
        isPayUser: false,
        isSsoUser: player.isSsoUser,
        freshDeskRecoveryId: player.freshDeskRecoveryId ?? '',
        gender: '',
        payments: 0,
        paymentsSum: 0,
        affiliate: '',
        coBrand: '',
        userGroup: 'player',
        supportBlock: 0,
        casinoActive: 'vantaro',
        splitTests: player.splitTests,
        inventory: {
            active: { 'xp-booster': { category: 'plus', id: 7, multiplier: 2, end: now() + 3600 } },
            available: { 'slot-race': slotRaceFlags(player), 'free-spins': [{ category: 'plus', id: 11, spins: 10 }], ...leagueWinItems(player) },
        },
    };
}

// The player a provider's token belongs to. An unknown token is linked to the player of a
// valid session in the body (connect), or else gets an account of its own (login).
function providerPlayer(state, body, provider, token, fields = {}) {
    const players = store(state);
    const key = `${provider}:${token}`;
    const known = players.users.get(players.providers.get(key));
    if (known) {
        return known;
    }
    const session = players.sessions.get(body?.sessionId);
    const current = session && session.validUntil >= now() ? players.users.get(session.userId) : null;
    const player = current || createPlayer(state);
    Object.assign(player, fields);
    players.providers.set(key, player.id);
    return player;
}

module.exports = {
    USER_DELETE_SECONDS,
    DUMMY_EMAIL_DOMAIN,
    REGISTERED_EMAIL_DOMAIN,
    SEEDED_EMAIL,
    SEEDED_PASSWORD,
    providerPlayer,
    QUICK_PLAY_PASSWORD,
    store,
    now,
    newId,
    createPlayer,
    openSession,
    playerOf,
    playerFor,
    pushWallet,
    expireOpenSessions,
    userBlock,
};
