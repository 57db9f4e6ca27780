'use strict';

// The competition servers' binary messages: a short JSON description encoded as one FlatBuffers
// ClientMessage (the schema the client compiles, src/features/competitions/shared/
// CompetitionMessages.fbs; the duel's copy differs in ClientStatus). Field slots are the schema's
// field ids. Numbers may be given as numbers or texts; they travel as texts.
//
//   {"status": "PENDING", "reward": {"reward", "place", ...}, "additionalRewards": [...], "amount"}
//   {"status": "UNKNOWN", "amounts": ["500", "250", "100"], "paidAmount"}        (duel)
//   {"game": {"gameId", "start", "status", "teams": [{"teamId", "users": [{"userId", ...}]}],
//             "avg", "end", "additionalRewards": [{"progress", "reward": {...}, "status"}],
//             "coinStates": [{"userIndex", "endTime"}]}}
//   {"claim": {"amount"}}      {"none": true}

const flatbuffers = require('flatbuffers');

const USER_STATUS = { UNKNOWN: 0, MATCHING: 1, RUNNING: 2, PENDING: 3, PAID: 4, OPTIN: 5 };
const GAME_STATUS = { NONE: 0, PREPARING: 1, RUNNING: 2, FINISHED: 3, CANCELED: 4 };
const STEP_STATUS = { NONE: 0, DEFAULT: 1, BOOKED: 2, REWARDED: 3 };
const PAYLOAD = { NONE: 0, ClientGame: 1, ClientStatus: 2, ClientClaim: 3 };
const CLIENT_TYPE = { STATUS: 0, GAME: 1 };

const USER_FIELDS = ['userId', 'place', 'reward', 'progress', 'active', 'coins', 'overtaken', 'index',
    'oneRound', 'endTime', 'frozenBy', 'stolenCoins'];

function enumValue(table, value, what) {
    if (value === undefined || value === null) {
        return 0;
    }
    if (typeof value === 'number' && Number.isInteger(value) && value >= -128 && value <= 127) {
        return value;
    }
    if (typeof value === 'string' && Object.hasOwn(table, value)) {
        return table[value];
    }
    throw new Error(`unknown ${what} ${JSON.stringify(value)}`);
}

function text(b, value) {
    if (value === undefined || value === null) {
        return 0;
    }
    return b.createString(String(value));
}

function vector(b, offsets) {
    b.startVector(4, offsets.length, 4);
    for (let i = offsets.length - 1; i >= 0; --i) {
        b.addOffset(offsets[i]);
    }
    return b.endVector();
}

function list(value, what) {
    if (value === undefined || value === null) {
        return null;
    }
    if (!Array.isArray(value)) {
        throw new Error(`"${what}" must be a list`);
    }
    return value;
}

// A table of text fields in slot order; absent fields stay absent.
function textTable(b, record, names) {
    const offsets = names.map((name) => text(b, record?.[name]));
    b.startObject(names.length);
    offsets.forEach((offset, slot) => {
        if (offset) {
            b.addFieldOffset(slot, offset, 0);
        }
    });
    return b.endObject();
}

function stepRewards(b, rewards) {
    const entries = list(rewards, 'additionalRewards');
    if (entries === null) {
        return 0;
    }
    return vector(b, entries.map((entry) => {
        const progress = text(b, entry.progress);
        const reward = entry.reward ? textTable(b, entry.reward, ['type', 'subType', 'amount', 'value']) : 0;
        b.startObject(3);
        if (progress) b.addFieldOffset(0, progress, 0);
        if (reward) b.addFieldOffset(1, reward, 0);
        b.addFieldInt8(2, enumValue(STEP_STATUS, entry.status, 'step reward status'), 0);
        return b.endObject();
    }));
}

function user(b, record) {
    const offsets = USER_FIELDS.map((name) => (name === 'active' ? 0 : text(b, record[name])));
    b.startObject(USER_FIELDS.length);
    USER_FIELDS.forEach((name, slot) => {
        if (name === 'active') {
            b.addFieldInt8(slot, record.active ? 1 : 0, 0);
        } else if (offsets[slot]) {
            b.addFieldOffset(slot, offsets[slot], 0);
        }
    });
    return b.endObject();
}

function game(b, record) {
    const teams = list(record.teams, 'teams');
    const teamOffsets = teams === null ? 0 : vector(b, teams.map((team) => {
        const users = list(team.users, 'users');
        const usersOffset = users === null ? 0 : vector(b, users.map((u) => user(b, u)));
        const teamId = text(b, team.teamId);
        b.startObject(2);
        if (teamId) b.addFieldOffset(0, teamId, 0);
        if (usersOffset) b.addFieldOffset(1, usersOffset, 0);
        return b.endObject();
    }));
    const coins = list(record.coinStates, 'coinStates');
    const coinOffsets = coins === null ? 0 : vector(b, coins.map((c) => textTable(b, c, ['userIndex', 'endTime'])));
    const rewards = stepRewards(b, record.additionalRewards);
    const fields = [text(b, record.gameId), text(b, record.start), null, teamOffsets, text(b, record.avg),
        text(b, record.end), rewards, coinOffsets];
    b.startObject(8);
    fields.forEach((offset, slot) => {
        if (slot === 2) {
            b.addFieldInt8(2, enumValue(GAME_STATUS, record.status, 'game status'), 0);
        } else if (offset) {
            b.addFieldOffset(slot, offset, 0);
        }
    });
    return b.endObject();
}

function status(b, record, duel) {
    const reward = record.reward ? textTable(b, record.reward, ['reward', 'place', 'progress', 'coins', 'overtaken']) : 0;
    let second;
    let third;
    if (duel) {
        second = text(b, record.paidAmount);
        const amounts = list(record.amounts, 'amounts');
        third = amounts === null ? 0 : vector(b, amounts.map((a) => b.createString(String(a))));
    } else {
        second = stepRewards(b, record.additionalRewards);
        third = text(b, record.amount);
    }
    b.startObject(4);
    b.addFieldInt8(0, enumValue(USER_STATUS, record.status, 'status'), 0);
    if (reward) b.addFieldOffset(1, reward, 0);
    if (second) b.addFieldOffset(2, second, 0);
    if (third) b.addFieldOffset(3, third, 0);
    return b.endObject();
}

// The bytes of one ClientMessage. duel: the duel's ClientStatus.
function encode(description, { duel = false } = {}) {
    if (description === null || typeof description !== 'object' || Array.isArray(description)) {
        throw new Error('a message is an object: {"status"}, {"game"}, {"claim"} or {"none": true}');
    }
    const b = new flatbuffers.Builder(256);
    let tag;
    let payload = 0;
    let type = CLIENT_TYPE.STATUS;
    if (description.status !== undefined) {
        tag = PAYLOAD.ClientStatus;
        payload = status(b, description, duel);
    } else if (description.game !== undefined) {
        tag = PAYLOAD.ClientGame;
        type = CLIENT_TYPE.GAME;
        payload = game(b, description.game ?? {});
    } else if (description.claim !== undefined) {
        tag = PAYLOAD.ClientClaim;
        payload = textTable(b, description.claim ?? {}, ['amount']);
    } else if (description.none === true) {
        tag = PAYLOAD.NONE;
    } else {
        throw new Error('a message needs "status", "game", "claim" or "none": true');
    }
    b.startObject(3);
    b.addFieldInt8(0, type, 0);
    b.addFieldInt8(1, tag, 0);
    if (payload) b.addFieldOffset(2, payload, 0);
    b.finish(b.endObject());
    return Buffer.from(b.asUint8Array());
}

module.exports = { encode, USER_STATUS, GAME_STATUS };
