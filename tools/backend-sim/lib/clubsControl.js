'use strict';

// POST /__sim/clubs {"userId"?, "event", ...}: changes the clubs world as the named "_user_clubs"
// event says and pushes that event to the player ("userId", else the player who last asked for
// a clubs state). The player's club is the one changed ("clubId" names another). Fields of the
// body shape the change:
//   message-new {"text"?, "slug"?, ...}      a chat message (a system one with "slug" and its
//                                            "ReplaceData", "rewards", "RewardStatus",
//                                            "rewardExpired", "rewardBlocked")
//   message-pin-status {"messageId"}         toggles the pin
//   user-joined, user-join-request           a new player joins or asks to
//   user-left {"memberId"?}                  a member (default: the newest one) leaves
//   user-updated {"user": {...}}             fields of a member (default: the player)
//   user-request-confirmed, user-request-refused, user-dismissed   the player's own status
//   club-updated {"club": {...}}, club-level-achieved, club-rank-achieved, club-level-progress
//     {"rankProgress", "rankLevelProgress"}
//   challenge-created, challenge-task-progress {"progress"?}, challenge-task-finished,
//   challenge-finished, challenge-vault-updated (a key found)
//   rudevav-started {"winner"?, "chips"?} (a winner "me" or a member's id: an open win),
//   rudevav-updated {"amount"?}, purchase-message-request {"transactionId"}
// {"payload": anything} pushes that payload as it is and changes nothing (bad input, unknown
// events, records left out). Answers {"event", "delivered"}.

const clubs = require('./clubs');
const { createPlayer } = require('./players');

const { STATUS, ROLE, TASK } = clubs;

function requireEntry(state, body, userId) {
    const w = clubs.world(state);
    const entry = body.clubId ? w.clubs.get(body.clubId) : clubs.clubOf(state, userId);
    if (!entry) {
        throw new Error(`no club for ${body.clubId ?? userId}`);
    }
    return entry;
}

function challengeOf(entry) {
    if (!entry.challenge) {
        throw new Error('the club runs no challenge');
    }
    return entry.challenge;
}

// A whole challenge as the player sees it: with their own vault.
function withVault(state, userId, challenge) {
    return { ...challenge, vault: clubs.vaultOf(clubs.world(state).players.get(userId)) };
}

function runningTask(challenge) {
    return challenge.tasks.find((t) => t.status === TASK.Running) ?? null;
}

function setOwnStatus(state, userId, status) {
    const w = clubs.world(state);
    const record = w.players.get(userId);
    if (!record) {
        throw new Error(`unknown clubs player ${userId}`);
    }
    const entry = clubs.clubOf(state, userId);
    if (status === STATUS.Confirmed) {
        const target = entry ?? w.clubs.get('club-1');
        const own = clubs.memberOf(target, userId);
        if (own) {
            own.status = STATUS.Confirmed;
        } else {
            target.members.push(clubs.member(userId, ROLE.Member, STATUS.Confirmed));
        }
        record.clubId = target.club.clubId;
        clubs.recount(target);
    } else {
        if (entry) {
            entry.members = entry.members.filter((m) => m.userId !== userId);
            clubs.recount(entry);
        }
        record.clubId = null;
    }
    record.status = status;
    return { data: clubs.userState(state, userId) };
}

const EVENTS = {
    'message-new': (state, body, userId) => {
        const entry = requireEntry(state, body, userId);
        const fields = body.slug
            ? { type: 1, slug: body.slug, ReplaceData: body.ReplaceData ?? { amount: 1000 }, rewards: body.rewards ?? [], RewardStatus: body.RewardStatus ?? null, rewardExpired: body.rewardExpired ?? null, rewardBlocked: body.rewardBlocked ?? null }
            : { type: 0, text: body.text ?? 'Hello from the club', userId: entry.members[0].userId };
        return { message: clubs.addMessage(entry, { isNew: true, ...fields }) };
    },
    'message-pin-status': (state, body, userId) => {
        const entry = requireEntry(state, body, userId);
        const message = entry.messages.find((m) => m.messageId === body.messageId) ?? entry.messages[0];
        message.pinned = !message.pinned;
        return { message };
    },
    'user-joined': (state, body, userId) => joinNew(state, body, userId, STATUS.Confirmed),
    'user-join-request': (state, body, userId) => joinNew(state, body, userId, STATUS.Requested),
    'user-left': (state, body, userId) => {
        const entry = requireEntry(state, body, userId);
        const others = entry.members.filter((m) => m.userId !== userId && m.role !== ROLE.Leader);
        const gone = others.find((m) => m.userId === body.memberId) ?? others[others.length - 1];
        if (!gone) {
            throw new Error('no member to leave');
        }
        entry.members = entry.members.filter((m) => m !== gone);
        clubs.world(state).players.get(gone.userId).clubId = null;
        clubs.world(state).players.get(gone.userId).status = STATUS.Pending;
        clubs.recount(entry);
        return { user: gone };
    },
    'user-updated': (state, body, userId) => {
        const entry = clubs.clubOf(state, userId);
        const targetId = body.user?.userId ?? userId;
        const found = clubs.memberOf(entry, targetId);
        const user = found ?? { userId: targetId, status: STATUS.Pending, role: ROLE.Member, lastActive: clubs.now() };
        Object.assign(user, body.user ?? {}, { lastActive: clubs.now() });
        if (targetId === userId && body.user?.status !== undefined) {
            clubs.world(state).players.get(userId).status = body.user.status;
            clubs.world(state).players.get(userId).bannedUntil = body.user.bannedUntil ?? null;
        }
        return { user };
    },
    'user-request-confirmed': (state, body, userId) => setOwnStatus(state, userId, STATUS.Confirmed),
    'user-request-refused': (state, body, userId) => setOwnStatus(state, userId, STATUS.Refused),
    'user-dismissed': (state, body, userId) => setOwnStatus(state, userId, STATUS.Dismissed),
    'club-updated': (state, body, userId) => {
        const entry = requireEntry(state, body, userId);
        Object.assign(entry.club, body.club ?? {});
        return { club: entry.club };
    },
    'club-level-achieved': (state, body, userId) => {
        const entry = requireEntry(state, body, userId);
        entry.club.rankLevel += 1;
        entry.club.rankLevelProgress = 0;
        return { club: entry.club };
    },
    'club-rank-achieved': (state, body, userId) => {
        const entry = requireEntry(state, body, userId);
        entry.club.rank += 1;
        entry.club.rankProgress = 0;
        const reached = entry.rankPath.find((r) => r.rank === entry.club.rank);
        if (reached) {
            reached.achieved = clubs.now();
        }
        return { club: entry.club, rankPath: entry.rankPath };
    },
    'club-level-progress': (state, body, userId) => {
        const entry = requireEntry(state, body, userId);
        entry.club.rankProgress = body.rankProgress ?? entry.club.rankProgress + 10;
        entry.club.rankLevelProgress = body.rankLevelProgress ?? entry.club.rankLevelProgress + 10;
        return { club: { rankProgress: entry.club.rankProgress, rankLevelProgress: entry.club.rankLevelProgress } };
    },
    'challenge-created': (state, body, userId) => {
        const entry = requireEntry(state, body, userId);
        entry.challenge = clubs.makeChallenge();
        entry.challenge.taskFinished = 0;
        entry.challenge.tasks.forEach((t, i) => Object.assign(t, { status: i === 0 ? TASK.Running : TASK.Locked, progress: 0 }));
        return { challenge: withVault(state, userId, entry.challenge) };
    },
    'challenge-task-progress': (state, body, userId) => {
        const challenge = challengeOf(requireEntry(state, body, userId));
        const task = runningTask(challenge);
        if (!task) {
            throw new Error('no running task');
        }
        task.progress = Math.min(task.goal, task.progress + (body.progress ?? 10));
        if (!challenge.bestContributors.includes(userId)) {
            challenge.bestContributors.push(userId);
        }
        return { challenge: { bestContributors: challenge.bestContributors }, task: { taskId: task.taskId, progress: task.progress } };
    },
    'challenge-task-finished': (state, body, userId) => {
        const challenge = challengeOf(requireEntry(state, body, userId));
        const task = runningTask(challenge);
        if (!task) {
            throw new Error('no running task');
        }
        Object.assign(task, { status: TASK.Collectable, progress: task.goal });
        challenge.taskFinished += 1;
        const next = challenge.tasks.find((t) => t.status === TASK.Locked);
        if (next) {
            next.status = TASK.Running;
        }
        return { challenge: withVault(state, userId, challenge) };
    },
    'challenge-finished': (state, body, userId) => {
        const challenge = challengeOf(requireEntry(state, body, userId));
        for (const task of challenge.tasks) {
            if (task.status === TASK.Running || task.status === TASK.Locked) {
                Object.assign(task, { status: TASK.Collectable, progress: task.goal });
            }
        }
        Object.assign(challenge, { status: 3, taskFinished: challenge.taskTotal });
        return { challenge: withVault(state, userId, challenge) };
    },
    'challenge-vault-updated': (state, body, userId) => {
        challengeOf(requireEntry(state, body, userId));
        const vault = clubs.vaultOf(clubs.world(state).players.get(userId));
        if (vault.symbolCollected.length < vault.symbolTotal) {
            vault.symbolCollected.push({ position: vault.symbolCollected.length, symbol: `key-${vault.symbolCollected.length}` });
            vault.unlockJokerPrice = (vault.symbolTotal - vault.symbolCollected.length) * clubs.JOKERS_PER_KEY;
        }
        return { challenge: { vault } };
    },
    'rudevav-started': (state, body, userId) => {
        const entry = requireEntry(state, body, userId);
        // "winner" ("me" for the player, or a member's id) leaves an open win of "chips" to collect.
        const winner = body.winner === 'me' ? userId : body.winner;
        const openWin = winner ? { winner, rewards: [{ type: 'chips', amount: String(body.chips ?? 250000) }] } : null;
        entry.rudevav = { amount: 100000, minBetAmount: 1000, game: 'lucky-sevens', blockedUntil: null, payout: { winnerBonus: 5000, userShares: [] }, openWin, historyLength: entry.history.length, active: true, minUserLevel: 1, lobbyIncrement: 50 };
        return { rudevav: entry.rudevav };
    },
    'rudevav-updated': (state, body, userId) => {
        const entry = requireEntry(state, body, userId);
        if (!entry.rudevav) {
            throw new Error('the club has no rudevav');
        }
        entry.rudevav.amount = body.amount ?? entry.rudevav.amount + 5000;
        return { rudevav: { amount: entry.rudevav.amount, payout: entry.rudevav.payout } };
    },
    'purchase-message-request': (state, body) => ({ transactionId: body.transactionId ?? 'sim-transaction' }),
};

function joinNew(state, body, userId, status) {
    const entry = requireEntry(state, body, userId);
    const player = createPlayer(state, { name: body.name ?? `Newcomer ${entry.members.length + 1}`, clubMember: false });
    const user = clubs.member(player.id, ROLE.Member, status);
    entry.members.push(user);
    clubs.world(state).players.set(player.id, { clubId: entry.club.clubId, status, anonymize: null, vault: null });
    clubs.recount(entry);
    return { user };
}

async function control(state, sockets, body) {
    const w = clubs.world(state);
    const userId = body.userId ?? w.lastUserId;
    if (typeof userId !== 'string' || userId === '') {
        throw new Error('"userId" is required before any player asked for a clubs state');
    }
    if (body.payload !== undefined) {
        const { delivered } = await clubs.pushTo(sockets, userId, body.payload);
        return { event: null, delivered };
    }
    const change = EVENTS[body.event];
    if (!change) {
        throw new Error(`unknown clubs event ${JSON.stringify(body.event)}`);
    }
    const fields = change(state, body, userId);
    const { delivered } = await clubs.pushTo(sockets, userId, { event: body.event, ...fields });
    return { event: body.event, delivered };
}

module.exports = { control, EVENTS };
