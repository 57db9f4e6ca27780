'use strict';

// The clubs' 25 calls (lib/clubs.js holds the world): the state, the options and settings,
// finding, joining, leaving, founding and editing a club, the leader's member calls, the chat,
// the purchase sharing, the challenge's task rewards and vault, the club rudevav and other
// clubs' public data. Calls that change the world push the matching "_user_clubs" events.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const clubs = require('../lib/clubs');

const { STATUS, ROLE, TASK, VAULT } = clubs;

const PATHS = [
    'clubs/user/get', 'clubs/club/get', 'clubs/club/options/get', 'clubs/club/search', 'clubs/club/join',
    'clubs/club/leave', 'clubs/club/create', 'clubs/club/update', 'clubs/club/member/confirm',
    'clubs/club/member/refuse', 'clubs/club/leader/transfer', 'clubs/user/messages/get', 'clubs/user/message/post',
    'clubs/user/message/pin', 'clubs/user/message/unpin', 'clubs/user/message/rewards/collect',
    'clubs/user/message/purchase/post', 'clubs/user/task/rewards/collect', 'clubs/user/vault/collect',
    'clubs/user/vault/unlock', 'clubs/user/rudevav/collect', 'clubs/club/rudevav/history/get',
    'clubs/user/settings/get', 'clubs/user/settings/set', 'clubs/clubs/public/get',
];

const notInClub = () => fail(400, 410, 'Not in a club');
const notLeader = () => fail(403, 403, 'Only the club leader may do this');

function state(ctx, player) {
    return answer({ data: clubs.userState(ctx.state, player.id) });
}

// A join: a public club takes the player at once, a private one records a request.
async function join(ctx, player, record, entry) {
    const w = clubs.world(ctx.state);
    if (record.clubId) {
        const previous = w.clubs.get(record.clubId);
        if (previous) {
            previous.members = previous.members.filter((m) => m.userId !== player.id);
        }
    }
    const status = entry.club.accessRule === 0 ? STATUS.Confirmed : STATUS.Requested;
    const joined = clubs.member(player.id, ROLE.Member, status);
    entry.members.push(joined);
    clubs.recount(entry);
    record.clubId = entry.club.clubId;
    record.status = status;
    await clubs.pushClub(ctx.sockets, entry, { event: status === STATUS.Confirmed ? 'user-joined' : 'user-join-request', user: joined }, player.id);
    if (status === STATUS.Confirmed) {
        const message = clubs.addMessage(entry, { type: 1, slug: 'club-member-join', userId: player.id });
        await clubs.pushClub(ctx.sockets, entry, { event: 'message-new', message });
    }
    return state(ctx, player);
}

function fits(entry, player) {
    const c = entry.club;
    return c.status === 0 && c.userCurrent < c.userTotal && c.levelMin <= player.level;
}

async function leave(ctx, player, record) {
    const w = clubs.world(ctx.state);
    const entry = clubs.clubOf(ctx.state, player.id);
    const me = clubs.memberOf(entry, player.id);
    record.clubId = null;
    record.status = STATUS.Pending;
    if (!entry || !me) {
        return state(ctx, player);
    }
    entry.members = entry.members.filter((m) => m.userId !== player.id);
    clubs.recount(entry);
    const confirmed = entry.members.filter((m) => m.status === STATUS.Confirmed);
    if (confirmed.length === 0) {
        w.clubs.delete(entry.club.clubId);
        return state(ctx, player);
    }
    await clubs.pushClub(ctx.sockets, entry, { event: 'user-left', user: me });
    if (me.role === ROLE.Leader) {
        confirmed[0].role = ROLE.Leader;
        await clubs.pushClub(ctx.sockets, entry, { event: 'user-updated', user: confirmed[0] });
    }
    return state(ctx, player);
}

// The fields of founding and editing; an error envelope for a bad one.
function settingsOf(body) {
    const name = typeof body.name === 'string' ? body.name.trim() : '';
    if (name.length < 4 || name.length > 20) {
        return { error: fail(400, 422, 'The club name needs 4 to 20 characters') };
    }
    if (!clubs.OPTIONS.Logos.includes(body.logo)) {
        return { error: fail(400, 422, 'Unknown logo') };
    }
    if (!['public', 'private'].includes(body.accessRule)) {
        return { error: fail(400, 422, 'Unknown access rule') };
    }
    if (!clubs.OPTIONS.Locales.includes(body.locale)) {
        return { error: fail(400, 422, 'Unknown locale') };
    }
    return {
        fields: {
            name,
            logo: body.logo,
            accessRule: body.accessRule === 'private' ? 1 : 0,
            locale: body.locale,
            levelMin: Number.isInteger(body.levelMin) && body.levelMin > 0 ? body.levelMin : 1,
            description: typeof body.description === 'string' ? body.description : null,
        },
    };
}

function nameTaken(w, name, except) {
    return [...w.clubs.values()].some((e) => e !== except && e.club.name.toLowerCase() === name.toLowerCase());
}

async function create(ctx, player, record, body) {
    const w = clubs.world(ctx.state);
    if (record.status === STATUS.Confirmed) {
        return fail(400, 409, 'Already in a club');
    }
    if (player.level < clubs.CONFIG.clubCreateLevelMin) {
        return fail(400, 423, 'Level too low to found a club');
    }
    const { fields, error } = settingsOf(body);
    if (error) {
        return error;
    }
    if (nameTaken(w, fields.name, null)) {
        return fail(400, 409, 'Name already taken');
    }
    const clubId = clubs.newClubId(w);
    const entry = {
        club: { clubId, uuid: `uuid-${clubId}`, status: 0, ...fields, userTotal: 15, userCurrent: 1, created: clubs.now(), rank: 1, rankLevel: 1, rankProgress: 0, rankLevelProgress: 0, rankUnlockNext: null },
        members: [clubs.member(player.id, ROLE.Leader, STATUS.Confirmed)],
        messages: [],
        challenge: null,
        rankPath: clubs.world(ctx.state).clubs.get('club-1')?.rankPath ?? [],
        rudevav: null,
        history: [],
        nextMessageId: 1,
    };
    clubs.addMessage(entry, { type: 1, slug: 'club-create', userId: player.id });
    w.clubs.set(clubId, entry);
    record.clubId = clubId;
    record.status = STATUS.Confirmed;
    return state(ctx, player);
}

async function update(ctx, player, entry, body) {
    const { fields, error } = settingsOf(body);
    if (error) {
        return error;
    }
    if (nameTaken(clubs.world(ctx.state), fields.name, entry)) {
        return fail(400, 409, 'Name already taken');
    }
    Object.assign(entry.club, fields);
    await clubs.pushClub(ctx.sockets, entry, { event: 'club-updated', club: entry.club }, player.id);
    return state(ctx, player);
}

// The leader's answer to a request or a dismissal: the other player's state goes to them.
async function decide(ctx, player, entry, body, confirm) {
    const w = clubs.world(ctx.state);
    const target = clubs.memberOf(entry, body.userId);
    if (!target || target.userId === player.id) {
        return fail(400, 404, 'No such member');
    }
    const record = w.players.get(target.userId);
    if (confirm) {
        if (target.status !== STATUS.Requested) {
            return fail(400, 409, 'No open request');
        }
        target.status = STATUS.Confirmed;
        target.joined = clubs.now();
        record.status = STATUS.Confirmed;
        clubs.recount(entry);
        await clubs.pushTo(ctx.sockets, target.userId, { event: 'user-request-confirmed', data: clubs.userState(ctx.state, target.userId) });
        await clubs.pushClub(ctx.sockets, entry, { event: 'user-updated', user: target }, target.userId);
        clubs.world(ctx.state).lastUserId = player.id;
        return answer({ data: target });
    }
    const wasRequest = target.status === STATUS.Requested;
    entry.members = entry.members.filter((m) => m.userId !== target.userId);
    clubs.recount(entry);
    record.clubId = null;
    record.status = wasRequest ? STATUS.Refused : STATUS.Dismissed;
    const gone = { ...target, status: record.status };
    await clubs.pushTo(ctx.sockets, target.userId, { event: wasRequest ? 'user-request-refused' : 'user-dismissed', data: clubs.userState(ctx.state, target.userId) });
    await clubs.pushClub(ctx.sockets, entry, { event: 'user-left', user: gone }, player.id);
    clubs.world(ctx.state).lastUserId = player.id;
    return answer({ data: gone });
}

async function transfer(ctx, player, entry, body) {
    const target = clubs.memberOf(entry, body.userId);
    if (!target || target.status !== STATUS.Confirmed || target.userId === player.id) {
        return fail(400, 404, 'No such member');
    }
    const me = clubs.memberOf(entry, player.id);
    me.role = ROLE.Member;
    target.role = ROLE.Leader;
    const message = clubs.addMessage(entry, { type: 1, slug: 'club-leader-changed', userId: target.userId });
    for (const changed of [me, target]) {
        await clubs.pushClub(ctx.sockets, entry, { event: 'user-updated', user: changed }, player.id);
    }
    await clubs.pushClub(ctx.sockets, entry, { event: 'message-new', message });
    return state(ctx, player);
}

function page(entry, body) {
    const before = Number.isInteger(body.createdBefore) ? body.createdBefore : Infinity;
    const limit = Number.isInteger(body.limit) && body.limit > 0 ? body.limit : clubs.CONFIG.messageReadLimit;
    const types = Array.isArray(body.typeFilters) ? body.typeFilters : null;
    const older = entry.messages.filter((m) => m.created < before && (!types || types.includes(m.type === 1 ? 'system' : 'user')));
    return older.slice(Math.max(0, older.length - limit));
}

async function post(ctx, player, entry, body) {
    if (typeof body.text !== 'string' || body.text === '') {
        return fail(400, 422, 'Empty message');
    }
    const message = clubs.addMessage(entry, { userId: player.id, type: 0, text: body.text, pinned: body.pinned === true });
    await clubs.pushClub(ctx.sockets, entry, { event: 'message-new', message });
    return answer({ data: { Messages: [message] } });
}

async function pin(ctx, entry, body, pinned) {
    const message = entry.messages.find((m) => m.messageId === body.messageId);
    if (!message) {
        return fail(400, 404, 'No such message');
    }
    message.pinned = pinned;
    await clubs.pushClub(ctx.sockets, entry, { event: 'message-pin-status', message });
    return answer({ data: { Messages: entry.messages } });
}

async function purchase(ctx, player, record, entry, body) {
    if (typeof body.transactionId !== 'string' || body.transactionId === '' || ![0, 1].includes(body.anonymize)) {
        return fail(400, 422, 'Invalid purchase share');
    }
    if (body.remember === true) {
        record.anonymize = body.anonymize;
    }
    const message = clubs.addMessage(entry, {
        type: 1,
        slug: 'purchase-chips',
        userId: body.anonymize === 1 ? null : player.id,
        ReplaceData: { amount: 50000 },
        rewards: [{ type: 'chips', amount: '5000' }],
        RewardStatus: 0,
    });
    await clubs.pushClub(ctx.sockets, entry, { event: 'message-new', message });
    return answer({ data: {} });
}

function collectTask(entry, body) {
    const task = entry.challenge?.tasks.find((t) => t.taskId === body.taskId);
    if (!task || task.status !== TASK.Collectable) {
        return fail(400, 409, 'Nothing to collect');
    }
    task.status = TASK.Collected;
    return answer({ data: task });
}

async function vault(ctx, player, record, entry, unlock) {
    if (!entry.challenge) {
        return fail(400, 404, 'No challenge');
    }
    const v = clubs.vaultOf(record);
    if (unlock) {
        const missing = v.symbolTotal - v.symbolCollected.length;
        const price = missing * clubs.JOKERS_PER_KEY;
        if (v.status !== VAULT.Locked || missing <= 0) {
            return fail(400, 409, 'The vault is not locked');
        }
        if (player.jokers < price) {
            return fail(400, 402, 'Not enough jokers');
        }
        player.jokers -= price;
        for (let position = v.symbolCollected.length; position < v.symbolTotal; ++position) {
            v.symbolCollected.push({ position, symbol: `key-${position}` });
        }
        v.status = VAULT.Unlocked;
        v.unlockJokerPrice = 0;
    } else {
        if (v.status !== VAULT.Unlocked) {
            return fail(400, 409, 'The vault is not open');
        }
        v.status = VAULT.Collected;
        player.chips += 100000;
    }
    await clubs.pushTo(ctx.sockets, player.id, { event: 'challenge-vault-updated', challenge: { vault: v } });
    return answer({ data: v });
}

function collectRudevav(entry, player) {
    const r = entry.rudevav;
    if (!r || !r.openWin || r.openWin.winner !== player.id) {
        return fail(400, 409, 'No open win');
    }
    r.openWin = null;
    return answer({ data: { Rudevav: r } });
}

module.exports = {
    paths: PATHS,
    async handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const w = clubs.world(ctx.state);
        const record = clubs.membership(ctx.state, player);
        const entry = record.status === STATUS.Confirmed ? clubs.clubOf(ctx.state, player.id) : null;
        const me = clubs.memberOf(entry, player.id);
        const leader = me && me.role === ROLE.Leader;
        const p = ctx.path.replace(/^\//, '');
        const needsClub = p.startsWith('clubs/user/message') || p.startsWith('clubs/user/task') || p.startsWith('clubs/user/vault') ||
            p.startsWith('clubs/user/rudevav') || p.startsWith('clubs/club/rudevav') || p.startsWith('clubs/club/member') ||
            ['clubs/club/update', 'clubs/club/leader/transfer', 'clubs/user/messages/get'].includes(p);
        if (needsClub && !entry) {
            return notInClub();
        }
        const leaderOnly = p.startsWith('clubs/club/member') || ['clubs/club/update', 'clubs/club/leader/transfer'].includes(p);
        if (leaderOnly && !leader) {
            return notLeader();
        }
        switch (p) {
            case 'clubs/user/get':
                return state(ctx, player);
            case 'clubs/club/get': {
                const found = [...w.clubs.values()].find((e) => e.club.uuid === body.uuid);
                return found ? answer({ data: found.club }) : fail(400, 404, 'No such club');
            }
            case 'clubs/club/options/get':
                return answer({ data: clubs.OPTIONS });
            case 'clubs/club/search': {
                const query = String(body.query ?? '').toLowerCase();
                return answer({ data: [...w.clubs.values()].filter((e) => e.club.name.toLowerCase().includes(query)).map((e) => e.club) });
            }
            case 'clubs/club/join': {
                if (record.status === STATUS.Confirmed) {
                    return fail(400, 409, 'Already in a club');
                }
                let target = null;
                if (body.autoJoin === true) {
                    target = [...w.clubs.values()].find((e) => e.club.accessRule === 0 && fits(e, player)) ?? null;
                } else {
                    const chosen = w.clubs.get(body.clubId);
                    target = chosen && fits(chosen, player) ? chosen : null;
                }
                return target ? join(ctx, player, record, target) : fail(400, clubs.NO_CLUB_FOUND, 'No club found');
            }
            case 'clubs/club/leave':
                return leave(ctx, player, record);
            case 'clubs/club/create':
                return create(ctx, player, record, body);
            case 'clubs/club/update':
                return update(ctx, player, entry, body);
            case 'clubs/club/member/confirm':
                return decide(ctx, player, entry, body, true);
            case 'clubs/club/member/refuse':
                return decide(ctx, player, entry, body, false);
            case 'clubs/club/leader/transfer':
                return transfer(ctx, player, entry, body);
            case 'clubs/user/messages/get':
                return answer({ data: page(entry, body) });
            case 'clubs/user/message/post':
                return post(ctx, player, entry, body);
            case 'clubs/user/message/pin':
                return pin(ctx, entry, body, true);
            case 'clubs/user/message/unpin':
                return pin(ctx, entry, body, false);
            case 'clubs/user/message/rewards/collect': {
                const message = entry.messages.find((m) => m.messageId === body.messageId);
                if (!message || message.RewardStatus !== 0) {
                    return fail(400, 409, 'Nothing to collect');
                }
                message.RewardStatus = 1;
                return answer({ data: message });
            }
            case 'clubs/user/message/purchase/post':
                return purchase(ctx, player, record, entry, body);
            case 'clubs/user/task/rewards/collect':
                return collectTask(entry, body);
            case 'clubs/user/vault/collect':
                return vault(ctx, player, record, entry, false);
            case 'clubs/user/vault/unlock':
                return vault(ctx, player, record, entry, true);
            case 'clubs/user/rudevav/collect':
                return collectRudevav(entry, player);
            case 'clubs/club/rudevav/history/get': {
                const past = entry.history[body.historyPosition];
                return past ? answer({ data: past }) : fail(400, 404, 'No such win');
            }
            case 'clubs/user/settings/get':
                return answer({ data: record.anonymize === null ? {} : { purchaseAnonymize: record.anonymize } });
            case 'clubs/user/settings/set':
                if (![0, 1].includes(body.purchaseAnonymize)) {
                    return fail(400, 422, 'purchaseAnonymize is 0 or 1');
                }
                record.anonymize = body.purchaseAnonymize;
                return answer({ data: {} });
            case 'clubs/clubs/public/get': {
                const ids = Array.isArray(body.clubIds) ? body.clubIds : [];
                return answer({ data: ids.map((id) => w.clubs.get(id)).filter(Boolean).map(clubs.publicData) });
            }
            default:
                return fail(404, 404, 'Unknown clubs call');
        }
    },
};
