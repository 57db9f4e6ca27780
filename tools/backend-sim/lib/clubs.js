'use strict';

// The clubs world ("clubs/"), kept in the handler state (so /__sim/reset forgets it): three
// public clubs ("Sim Club", "Night Owls", "High Rollers") and two private ones ("Inner Circle",
// "Velvet Room"), whose members are players of lib/players.js (so "users/avatar-data/get"
// names them). "Sim Club" runs a challenge of five tasks (two finished), holds 14 chat messages
// (3 new), sits at rank 2, level 7, and has a club rudevav with shares and one past win. The
// options and the configuration are fixed.
//
// A player of the scenario "club-member" starts as a confirmed member of "Sim Club", one of
// "club-leader" as its leader with two players asking to join, one of "club-vault" as a member
// whose club challenge has expired with the vault still locked ("club-vault-open": unlocked), one of "club-banned" banned for
// an hour (a ban whose end has passed reads as no club); every other player starts in no club
// (status Pending). Every changing call changes the world and
// pushes the matching "_user_clubs" events ({"s": "", "target": "user", "type": "clubs",
// "payload"}) to the club's members; POST /__sim/clubs changes the world by event name and
// pushes that event (see control()).

const { newId, createPlayer, store } = require('./players');

const now = () => Math.floor(Date.now() / 1000);

const CONFIG = { userActiveOffset: 600, userBlockedOffset: 86400, messageReadLimit: 20, clubCreateLevelMin: 10, clubInviteLinkBase: 'https://sim.invalid' };
const OPTIONS = { Logos: ['logo_1', 'logo_2', 'logo_3', 'logo_4'], Locales: ['en_GB', 'de_DE', 'fr_FR'] };
const STATUS = { Confirmed: 0, Requested: 1, Pending: 2, Refused: 3, Dismissed: 4, Banned: 5 };
const ROLE = { Leader: 0, Member: 1 };
const TASK = { Locked: 0, Running: 1, Collectable: 2, Collected: 3, Expired: 4 };
const VAULT = { Locked: 0, Unlocked: 1, Collected: 2 };
const NO_CLUB_FOUND = 421;
// Jokers per missing key of the vault: the emulator's own price, whatever the client sends.
const JOKERS_PER_KEY = 25;
const TASK_TYPES = ['spin-count', 'bet-sum', 'win-sum', 'win-streak-count', 'spin-min-bet-count'];
const CHAT_SLUGS = ['club-create', 'club-member-join', 'challenge-start', 'challenge-task-finish', 'purchase-chips', 'club-rank-level-up', 'rudevav-cracked', 'league-promotion', 'club-rank-achieved', 'club-leader-changed'];

// The values of the system messages, by slug.
const REPLACE_DATA = {
    'challenge-task-finish': { taskId: 2, position: 1, type: 'bet-sum', game: 'lucky-sevens', goal: 100 },
    'club-rank-level-up': { levelOld: 6, levelNew: 7 },
    'club-rank-achieved': { rank: 2 },
    'rudevav-cracked': { amount: 180000 },
    'league-promotion': { new: 'gold' },
};

const SEED = [
    { name: 'Sim Club', access: 0, levelMin: 1, userTotal: 20, members: 5, rank: 2, rankLevel: 7, challenge: true },
    { name: 'Night Owls', access: 0, levelMin: 5, userTotal: 20, members: 3, rank: 1, rankLevel: 3 },
    { name: 'High Rollers', access: 0, levelMin: 30, userTotal: 10, members: 2, rank: 3, rankLevel: 12 },
    { name: 'Inner Circle', access: 1, levelMin: 1, userTotal: 15, members: 3, rank: 1, rankLevel: 2 },
    { name: 'Velvet Room', access: 1, levelMin: 20, userTotal: 15, members: 2, rank: 4, rankLevel: 18 },
];

function rankPath() {
    return [1, 2, 3, 4, 5].map((rank) => ({
        rank,
        levelMin: (rank - 1) * 5 + 1,
        levelMax: rank === 5 ? null : rank * 5,
        achieved: rank <= 2 ? now() - (3 - rank) * 86400 : null,
        unlockFeatures: [
            { level: (rank - 1) * 5 + 1, type: 'club-user-increase', userIncrease: 5 },
            rank === 2 ? { level: 6, type: 'club-logo-set', logoSet: 'set-2', logoSetLogos: ['logo_5', 'logo_6'] } : null,
            rank >= 3 ? { level: (rank - 1) * 5 + 2, type: 'club-rudevav-stage', rudevavStage: rank - 3 } : null,
        ].filter(Boolean),
    }));
}

function makeChallenge() {
    const tasks = TASK_TYPES.map((type, i) => ({
        taskId: i + 1,
        position: i,
        status: i < 2 ? TASK.Collected : i === 2 ? TASK.Running : TASK.Locked,
        type,
        progress: i < 2 ? 100 : 10,
        isGoldenSlotUsable: i === 2,
        game: i === 1 ? 'lucky-sevens' : null,
        conditions: type === 'spin-min-bet-count' ? { MinBet: 5000 } : type === 'win-streak-count' ? { WinStreak: 3 } : null,
        goal: 100,
        // The 2nd and 4th tasks also earn a key of the vault.
        rewards: [{ type: 'chips', amount: String(5000 * (i + 1)) }, ...(i % 2 === 1 ? [{ type: 'clubsvaultsymbol', amount: '1' }] : [])],
    }));
    return { status: 0, startAt: now() - 3600, expireAt: now() + 86400, closeAt: now() + 90000, taskTotal: tasks.length, taskFinished: 2, joinTaskMissed: 0, joinSymbolMissed: 0, vaultAmountTotal: 400000, activeBonus: 0, tasks, bestContributors: [], rankLevelPoints: 40 };
}

function makeVault() {
    return { status: VAULT.Locked, symbolTotal: 4, incomes: 0, unlockJokerPrice: 3 * JOKERS_PER_KEY, symbolCollected: [{ position: 0, symbol: 'key-a' }], rewards: [{ type: 'chips', amount: '100000' }] };
}

function member(userId, role, status, i = 0) {
    return { userId, status, role, LastMaxBet: 10000 * (i + 1), lastActive: now() - i * 300, joined: now() - 86400 * (i + 1), bannedUntil: null, lastGame: 'lucky-sevens' };
}

function makeClub(state, seed, index) {
    const clubId = `club-${index + 1}`;
    const members = [];
    for (let i = 0; i < seed.members; ++i) {
        const player = createPlayer(state, { name: `${seed.name.split(' ')[0]} ${i + 1}`, level: 20 + i, clubMember: false, worldMember: true });
        members.push(member(player.id, i === 0 ? ROLE.Leader : ROLE.Member, STATUS.Confirmed, i));
    }
    const club = {
        clubId,
        uuid: `uuid-${clubId}`,
        name: seed.name,
        status: 0,
        accessRule: seed.access,
        description: `${seed.name}, a club of the emulator`,
        logo: `logo_${(index % 4) + 1}`,
        locale: 'en_GB',
        userTotal: seed.userTotal,
        userCurrent: members.length,
        levelMin: seed.levelMin,
        created: now() - 30 * 86400,
        rank: seed.rank,
        rankLevel: seed.rankLevel,
        rankProgress: 40,
        rankLevelProgress: 60,
        rankUnlockNext: { level: seed.rankLevel + 1, type: 'club-user-increase', userIncrease: 5 },
    };
    const entry = { club, members, messages: [], challenge: seed.challenge ? makeChallenge() : null, rankPath: rankPath(), rudevav: null, history: [], nextMessageId: 1 };
    if (seed.challenge) {
        entry.challenge.bestContributors = [members[1].userId];
        for (let i = 0; i < 14; ++i) {
            const system = i % 3 === 0;
            const slug = system ? CHAT_SLUGS[(i / 3) % CHAT_SLUGS.length] : null;
            const share = slug === 'purchase-chips';
            entry.messages.push({
                messageId: entry.nextMessageId++,
                userId: system && i % 2 === 0 ? null : members[i % members.length].userId,
                type: system ? 1 : 0,
                slug,
                text: system ? null : `Message ${i + 1}`,
                pinned: i === 4,
                isNew: i >= 11,
                ReplaceData: system ? REPLACE_DATA[slug] ?? {} : null,
                rewards: share ? [{ type: 'chips', amount: '2500' }] : [],
                RewardStatus: share ? 0 : null,
                rewardExpired: share ? now() + 3600 : null,
                created: now() - (15 - i) * 600,
            });
        }
        const shares = members.map((m, i) => ({ userId: m.userId, chipAmount: 1000 * (5 - i), Winner: i === 2 ? true : null }));
        entry.rudevav = { amount: 1234567, minBetAmount: 1000, game: 'club-classic', blockedUntil: null, payout: { winnerBonus: 10000, userShares: shares }, openWin: null, historyLength: 1, active: true, minUserLevel: 1, lobbyIncrement: 50 };
        entry.history.push({ ...entry.rudevav, amount: 180000, payout: { winnerBonus: 8000, userShares: shares.map((s) => ({ ...s, Winner: s.userId === members[0].userId })) }, openWin: { winner: members[0].userId, rewards: [{ type: 'chips', amount: '180000' }] }, historyLength: 1 });
    }
    return entry;
}

function world(state) {
    if (!state.clubs) {
        store(state);
        const w = { clubs: new Map(), players: new Map(), lastUserId: null, nextClub: SEED.length + 1 };
        state.clubs = w;
        SEED.forEach((seed, index) => {
            const entry = makeClub(state, seed, index);
            w.clubs.set(entry.club.clubId, entry);
            for (const m of entry.members) {
                w.players.set(m.userId, { clubId: entry.club.clubId, status: STATUS.Confirmed, anonymize: null, vault: null });
            }
        });
    }
    return state.clubs;
}

// The player's membership record, made on first sight (a "club-member" player joins "Sim Club").
function membership(state, player) {
    const w = world(state);
    if (!w.players.has(player.id)) {
        const record = { clubId: null, status: STATUS.Pending, anonymize: null, vault: null };
        w.players.set(player.id, record);
        if (player.clubMember || player.clubLeader) {
            const entry = w.clubs.get('club-1');
            record.clubId = 'club-1';
            record.status = STATUS.Confirmed;
            if (player.clubLeader) {
                for (const m of entry.members) {
                    m.role = ROLE.Member;
                }
            }
            entry.members.push(member(player.id, player.clubLeader ? ROLE.Leader : ROLE.Member, STATUS.Confirmed));
            if (player.clubLeader) {
                for (let i = 1; i <= 2; ++i) {
                    const asker = createPlayer(state, { name: `Asker ${i}`, level: 12 + i, clubMember: false, clubLeader: false, clubBanned: false, worldMember: true });
                    w.players.set(asker.id, { clubId: 'club-1', status: STATUS.Requested, anonymize: null, vault: null });
                    entry.members.push(member(asker.id, ROLE.Member, STATUS.Requested, i));
                }
            }
            if (player.clubVaultUnlocked) {
                // Every key found: the vault opens for its chips.
                const v = vaultOf(record);
                v.symbolCollected = Array.from({ length: v.symbolTotal }, (_, position) => ({ position, symbol: `key-${position}` }));
                v.status = VAULT.Unlocked;
                v.unlockJokerPrice = 0;
            }
            if (player.clubChallengeOver && entry.challenge) {
                // The challenge has expired with two tasks done: the vault waits for its keys.
                entry.challenge.status = 1;
                entry.challenge.tasks.forEach((task, i) => {
                    task.status = i < 2 ? TASK.Collected : TASK.Expired;
                });
            }
            recount(entry);
        } else if (player.clubBanned) {
            record.status = STATUS.Banned;
            record.bannedUntil = now() + 3600;
        }
    }
    return w.players.get(player.id);
}

function recount(entry) {
    entry.club.userCurrent = entry.members.filter((m) => m.status === STATUS.Confirmed).length;
}

function clubOf(state, userId) {
    const w = world(state);
    const record = w.players.get(userId);
    return record && record.clubId ? w.clubs.get(record.clubId) ?? null : null;
}

function memberOf(entry, userId) {
    return entry ? entry.members.find((m) => m.userId === userId) ?? null : null;
}

function vaultOf(record) {
    if (!record.vault) {
        record.vault = makeVault();
    }
    return record.vault;
}

// The whole clubs state of a player ("clubs/user/get" and every answer that returns it).
function userState(state, userId) {
    const w = world(state);
    w.lastUserId = userId;
    const record = w.players.get(userId) ?? { clubId: null, status: STATUS.Pending };
    if (record.status === STATUS.Banned && !(record.bannedUntil > now())) {
        record.status = STATUS.Pending;
        record.bannedUntil = null;
    }
    const entry = record.status === STATUS.Confirmed ? clubOf(state, userId) : null;
    const user = memberOf(entry, userId) ?? { userId, status: record.status, role: ROLE.Member, lastActive: now(), bannedUntil: record.bannedUntil ?? null };
    if (!entry) {
        return { Config: CONFIG, User: user, Club: null, Users: [], Messages: [], Challenge: null, RankPath: [], Rudevav: null };
    }
    const challenge = entry.challenge ? { ...entry.challenge, vault: vaultOf(record) } : null;
    return { Config: CONFIG, User: user, Club: entry.club, Users: entry.members, Messages: entry.messages, Challenge: challenge, RankPath: entry.rankPath, Rudevav: entry.rudevav };
}

function publicData(entry) {
    const c = entry.club;
    return { ClubId: c.clubId, Name: c.name, Logo: c.logo, UserTotal: c.userTotal, UserCurrent: c.userCurrent };
}

function pushTo(sockets, userId, payload) {
    if (!sockets) {
        return Promise.resolve({ delivered: 0 });
    }
    return sockets.push({ userId, event: 'message', args: [{ s: '', target: 'user', type: 'clubs', payload }] });
}

// The event to every member (and requester) of the club but `except`.
async function pushClub(sockets, entry, payload, except = null) {
    for (const m of entry.members) {
        if (m.userId !== except) {
            await pushTo(sockets, m.userId, payload);
        }
    }
}

function addMessage(entry, fields) {
    const message = { messageId: entry.nextMessageId++, userId: null, type: 0, slug: null, text: null, pinned: false, isNew: false, ReplaceData: null, rewards: [], RewardStatus: null, created: now(), ...fields };
    entry.messages.push(message);
    return message;
}

module.exports = {
    CONFIG,
    OPTIONS,
    STATUS,
    ROLE,
    TASK,
    VAULT,
    NO_CLUB_FOUND,
    JOKERS_PER_KEY,
    world,
    membership,
    recount,
    clubOf,
    memberOf,
    member,
    vaultOf,
    userState,
    publicData,
    pushTo,
    pushClub,
    addMessage,
    makeChallenge,
    newClubId: (w) => `club-${w.nextClub++}`,
    newId,
    now,
};
