'use strict';

// The dice board game of the scenarios "dice-board" and "dice-board-treasure"
// (player.diceBoard), one board per player kept on the player record (so /__sim/reset forgets
// it). The heartbeat lists "board-game-spring" (type "board-game"). The board has 24 fields
// (0 to 23, the treasure on 23) with steps up and down, stages 1 to 3, 3 throws to start with
// and one more for JokerThrowCosts (5) jokers; the die pair is seeded per player.
//
//   "board-game2/game/get"                   the record
//   "board-game2/game/run"                   a "pending" board starts its next stage ("running")
//   "board-game2/game/dice/roll"             one throw: RolledDices, Movement (one entry per
//                                            field walked, then the step's target), the new
//                                            FieldPosition, DiceRewards (a reward face, number 0,
//                                            wins chips; others null), FieldReward of a marked
//                                            field, "collectable" on reaching the treasure
//   "board-game2/game/dice/roll/buy"         one throw for JokerThrowCosts jokers
//   "board-game2/game/dice/rewards/collect"  credits the dice rewards
//   "board-game2/game/field/reward/collect"  credits the field reward
//   "board-game2/game/collect"               credits the FinalRewards (chips first); "pending"
//
// Every answer carries the whole record under "Data". A roll without throws or outside
// "running", a buy short of jokers and a collect with nothing to collect answer API error 400
// and change nothing.
//
// Pushes "_user_board-game2" ("s" empty, target "user", type "board-game2") carry "status",
// Progress, FieldPosition and AmountThrows: one per slot round of the player's game session
// (rounds.js) and one per POST /__sim/dice-board {"throws"?, "fieldPosition"?, "nextDice"?,
// "userId"?} ("nextDice": [left, right] fixes the next throw).

const { pushWallet } = require('./players');

const EVENT_SLUG = 'board-game-spring';
const FIELDS = 24;
const TREASURE = FIELDS - 1;
const LAST_STAGE = 3;
const START_THROWS = 3;
const JOKER_THROW_COSTS = 5;
const DIE_REWARD = { Type: 'chips', Amount: '5000' };
// A field that leads on: its target, up or down the board.
const STEPS = { 6: 11, 9: 14, 13: 7, 17: 12, 19: 21 };
const FIELD_REWARDS = {
    3: { Type: 'xp-booster', Amount: '1' },
    8: { Type: 'chips', Amount: '5000' },
    15: { Type: 'chips', Amount: '10000' },
    21: { Type: 'rudevavJoker', Amount: '2' },
};
const PATHS = ['get', 'run', 'dice/roll', 'dice/roll/buy', 'dice/rewards/collect', 'field/reward/collect', 'collect'].map((p) => `board-game2/game/${p}`);

function finalRewards(stage) {
    return [
        { Type: 'chips', Amount: String(25000 * stage) },
        { Type: 'xp-booster', Amount: '1' },
        { Type: 'rudevavJoker', Amount: String(2 + stage) },
        { Type: 'chips', Amount: '5000' },
    ];
}

function boardOf(player) {
    if (!player.diceBoardState) {
        player.diceBoardState = {
            status: 'running',
            stage: 1,
            field: player.diceBoard === 'treasure' ? TREASURE - 2 : 0,
            throws: START_THROWS,
            seed: 59,
            nextDice: player.diceBoard === 'treasure' ? [1, 1] : null,
            movement: [],
            dice: null,
            diceRewards: [],
            fieldReward: null,
        };
    }
    return player.diceBoardState;
}

function progress(board) {
    return Math.round((board.field / TREASURE) * 1000) / 10;
}

function record(board) {
    return {
        status: board.status,
        Progress: progress(board),
        FieldPosition: board.field,
        Stage: board.stage,
        AmountThrows: board.throws,
        JokerThrowCosts: JOKER_THROW_COSTS,
        Movement: board.movement.map((f) => ({ newFieldPosition: f })),
        RolledDices: board.dice,
        Theme: 'spring',
        DiceRewards: board.diceRewards,
        FieldReward: board.fieldReward,
        FinalRewards: finalRewards(board.stage),
    };
}

// The heartbeat's entry for players of the scenarios; none for others.
function diceBoardEvent({ start, end }, player) {
    if (!player?.diceBoard) {
        return null;
    }
    return { slug: EVENT_SLUG, event_type: 'board-game', sub_type: '', order: 10, start, end, outputData: {}, settings: {}, mobileTeasers: {} };
}

// The seeded pair: faces 0 (the reward face) to 4.
function throwDice(board) {
    if (board.nextDice) {
        const fixed = board.nextDice;
        board.nextDice = null;
        return fixed;
    }
    const next = () => {
        board.seed = (board.seed * 1103515245 + 12345) % 2147483648;
        return Math.floor(board.seed / 65536) % 5;
    };
    return [next(), next()];
}

function roll(board) {
    if (board.status !== 'running' || board.throws < 1) {
        return { error: [400, 400, `no throw: status ${board.status}, ${board.throws} throws`] };
    }
    const [left, right] = throwDice(board);
    board.throws -= 1;
    // A reward face walks one field.
    const steps = Math.max(left, 1) + Math.max(right, 1);
    const movement = [];
    let field = board.field;
    for (let i = 0; i < steps && field < TREASURE; i += 1) {
        field += 1;
        movement.push(field);
    }
    if (STEPS[field] !== undefined) {
        field = STEPS[field];
        movement.push(field);
    }
    board.field = field;
    board.movement = movement;
    board.dice = { dice1: { number: left, reward: left === 0 ? DIE_REWARD : null }, dice2: { number: right, reward: right === 0 ? DIE_REWARD : null } };
    board.diceRewards = [left === 0 ? DIE_REWARD : null, right === 0 ? DIE_REWARD : null];
    board.fieldReward = FIELD_REWARDS[field] ?? null;
    if (field >= TREASURE) {
        board.status = 'collectable';
    }
    return {};
}

function credit(player, rewards) {
    for (const reward of rewards) {
        if (reward?.Type === 'chips') {
            player.chips += Number(reward.Amount);
        } else if (reward?.Type === 'rudevavJoker') {
            player.jokers += Number(reward.Amount);
        }
    }
}

// {data} or {error: [status, code, message]}; the record changes only without an error.
function handle(sockets, player, path) {
    const board = boardOf(player);
    const action = path.replace(/^\//, '').slice('board-game2/game/'.length);
    let result = {};
    if (action === 'run') {
        if (board.status !== 'pending') {
            return { error: [400, 400, `nothing to run: status ${board.status}`] };
        }
        board.status = 'running';
        board.stage = board.stage >= LAST_STAGE ? 1 : board.stage + 1;
        board.field = 0;
        board.movement = [];
    } else if (action === 'dice/roll') {
        result = roll(board);
    } else if (action === 'dice/roll/buy') {
        if (player.jokers < JOKER_THROW_COSTS) {
            return { error: [400, 400, `${player.jokers} jokers, ${JOKER_THROW_COSTS} needed`] };
        }
        player.jokers -= JOKER_THROW_COSTS;
        board.throws += 1;
        pushWallet(sockets, player).catch(() => {});
    } else if (action === 'dice/rewards/collect') {
        if (!board.diceRewards.some(Boolean)) {
            return { error: [400, 400, 'no dice rewards'] };
        }
        credit(player, board.diceRewards);
        board.diceRewards = [];
        pushWallet(sockets, player).catch(() => {});
    } else if (action === 'field/reward/collect') {
        if (!board.fieldReward) {
            return { error: [400, 400, 'no field reward'] };
        }
        credit(player, [board.fieldReward]);
        board.fieldReward = null;
        pushWallet(sockets, player).catch(() => {});
    } else if (action === 'collect') {
        if (board.status !== 'collectable') {
            return { error: [400, 400, `no treasure: status ${board.status}`] };
        }
        credit(player, finalRewards(board.stage));
        board.status = 'pending';
        pushWallet(sockets, player).catch(() => {});
    }
    return result.error ? result : { data: record(board) };
}

async function push(sockets, player) {
    const board = boardOf(player);
    const message = { s: '', target: 'user', type: 'board-game2', payload: { status: board.status, Progress: progress(board), FieldPosition: board.field, AmountThrows: board.throws } };
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return delivered;
}

// After a slot round of the player: the pushed counts.
async function afterRound(sockets, player) {
    if (player?.diceBoard) {
        await push(sockets, player);
    }
}

// POST /__sim/dice-board.
async function control(sockets, player, request) {
    const board = boardOf(player);
    if (request.throws !== undefined) {
        if (!Number.isInteger(request.throws) || request.throws < 0) {
            throw new Error('"throws" must be a whole number of 0 or more');
        }
        board.throws = request.throws;
    }
    if (request.fieldPosition !== undefined) {
        if (!Number.isInteger(request.fieldPosition) || request.fieldPosition < 0 || request.fieldPosition > TREASURE) {
            throw new Error(`"fieldPosition" must be a field from 0 to ${TREASURE}`);
        }
        board.field = request.fieldPosition;
    }
    if (request.nextDice !== undefined) {
        const valid = Array.isArray(request.nextDice) && request.nextDice.length === 2 && request.nextDice.every((d) => Number.isInteger(d) && d >= 0 && d <= 6);
        if (!valid) {
            throw new Error('"nextDice" must be two faces from 0 to 6');
        }
        board.nextDice = request.nextDice;
    }
    const delivered = await push(sockets, player);
    return { delivered, userId: player.id, board: record(board) };
}

module.exports = { EVENT_SLUG, PATHS, FIELDS, JOKER_THROW_COSTS, diceBoardEvent, handle, afterRound, control, record, boardOf };
