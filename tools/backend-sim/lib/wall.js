'use strict';

// The ball-drop wall event of the scenarios "the-wall" and "wall-play-fails" (player.theWall),
// kept on the player record (so /__sim/reset forgets it). The event entry "the-wall-spring"
// (type "the-wall") runs for them; a new player has 3 bugs at BallProgress 57.9.
//
//   "thewall/data"          {} -> {"BallData": <state>}
//   "thewall/play"          {"positions"} (1-based, distinct, as many as the player's bugs)
//                           -> {"BallData": {StartPositions, EndPositions, Paths, Collisions,
//                           Prizes, PrizeSum}}; the bugs are spent, PrizeSum credited once
//   "thewall/setRiskBet"    {"betStep", "betAmount"}: betAmount must be one of the five steps
//                           of the wallet -> {"BallData": {BetAmount, Steps: [{Chips}]}}
//   "thewall/playRiskMode"  {"positions"} (1 to 5) after a bet: the stake is taken, the win
//                           credited
//
// Paths and Collisions are JSON texts, escaped as the real backend sends them (\" before
// every quote). Each bug falls from x = 80 * (position - 1), y from 0 to 520 by 4 a frame, and
// is turned 40 to the left or right at each of the five pin rows (a fixed rule of its
// position, row and placement order, kept inside the wall); bug k starts 6 k frames late.
// The rows 2 and 4 are bumpers: a bug crossing them marks that frame in Collisions. The end
// slot j (x = 80 j - 40) wins Prizes[j] (risk: Steps[j]).
//
// A slot round of the player's open game (lib/rounds.js) raises BallProgress by 21.05; at
// 100 the player gets a bug (at most 3). POST /__sim/wall {"bugs"?, "userId"?} sets the count.
// Both push "suite_user_theWall" {"payload": {"type": "ramses-bug", <state>}}.

const { now, pushWallet } = require('./players');

const EVENT_SLUG = 'the-wall-spring';
const BALLS_MIN = 3;
const BALLS_MAX = 3;
const BALLS_RISK_MIN = 1;
const BALLS_RISK_MAX = 3;
const POSITIONS = 5;
const PRIZES = [75000, 100000, 50000, 25000, 100000, 50000];
// The risk prizes as tenths of the bet, one per slot.
const RISK_TENTHS = [100, 20, 5, 5, 20, 100];
const PROGRESS_PER_ROUND = 21.05;
const STEP_FACTORS = [Math.fround(0.1), Math.fround(0.2), Math.fround(0.3), Math.fround(0.4), 0.5];
const FALL_STEP = 4;
const FLOOR_Y = 520;
const ROWS_Y = [64, 148, 232, 316, 400];
const BUMPER_ROWS = [1, 3];
const TURN = 40;
const TURN_FRAMES = 10;
const STAGGER = 6;

function roundHalfEven(x) {
    const floor = Math.floor(x);
    const diff = x - floor;
    if (diff > 0.5) return floor + 1;
    if (diff < 0.5) return floor;
    return floor % 2 === 0 ? floor : floor + 1;
}

function wallOf(player) {
    if (!player.wallState) {
        player.wallState = { bugs: 3, progress: 57.9, riskBet: null };
    }
    return player.wallState;
}

function state(player) {
    const wall = wallOf(player);
    return {
        BallsMin: BALLS_MIN,
        BallsMax: BALLS_MAX,
        BallsRiskMin: BALLS_RISK_MIN,
        BallsRiskMax: BALLS_RISK_MAX,
        BallsCollected: wall.bugs,
        Prizes: PRIZES,
        RiskPrizes: wall.riskBet ? wall.riskBet.prizes : [],
        BallProgress: wall.progress,
        Wallet: { Chips: player.chips },
    };
}

// The heartbeat's entry for players of the scenarios; none for others.
function wallEvent({ start, end }, player) {
    if (!player?.theWall) {
        return null;
    }
    return { slug: EVENT_SLUG, event_type: 'the-wall', sub_type: '', order: 10, start, end, outputData: {}, settings: {}, mobileTeasers: {} };
}

function data(player) {
    return { BallData: state(player) };
}

// One bug's fall: its frames, the frames it hits a bumper and its end slot.
function fall(position, order) {
    const frames = Array.from({ length: order * STAGGER }, () => null);
    const hits = [];
    let x = 80 * (position - 1);
    let turning = 0;
    let direction = 0;
    let row = 0;
    for (let f = 0; f * FALL_STEP <= FLOOR_Y; ++f) {
        const y = f * FALL_STEP;
        if (row < ROWS_Y.length && y >= ROWS_Y[row]) {
            direction = (position * 7 + row * 3 + order * 5) % 2 === 0 ? 1 : -1;
            if (x + direction * TURN < -TURN || x + direction * TURN > 80 * (POSITIONS - 1) + TURN) {
                direction = -direction;
            }
            if (BUMPER_ROWS.includes(row)) {
                hits.push(frames.length);
            }
            turning = TURN_FRAMES;
            row += 1;
        }
        if (turning > 0) {
            x += direction * (TURN / TURN_FRAMES);
            turning -= 1;
        }
        frames.push([Math.round(x), y]);
    }
    const slot = Math.round((x + TURN) / 80);
    return { frames, hits, slot };
}

// The escaped JSON text of a value, as the backend embeds it.
function escaped(value) {
    return JSON.stringify(value).replace(/"/g, '\\"');
}

function drop(positions, prizes) {
    const falls = positions.map((p, k) => fall(p, k));
    const length = Math.max(0, ...falls.map((f) => f.frames.length));
    const collisions = Array.from({ length }, () => []);
    falls.forEach((f, k) => f.hits.forEach((frame) => collisions[frame].push(k + 1)));
    const won = falls.map((f) => ({ Chips: prizes[f.slot] ?? 0, Slot: f.slot }));
    return {
        StartPositions: positions,
        EndPositions: falls.map((f) => f.slot + 1),
        Paths: escaped(falls.map((f) => f.frames)),
        Collisions: escaped(collisions),
        Prizes: won,
        PrizeSum: won.reduce((sum, p) => sum + p.Chips, 0),
    };
}

function validPositions(positions, min, max) {
    return Array.isArray(positions) && positions.length >= min && positions.length <= max &&
        positions.every((p) => Number.isInteger(p) && p >= 1 && p <= POSITIONS) &&
        new Set(positions).size === positions.length;
}

function pushState(sockets, player) {
    const message = { s: 'suite', target: 'user', type: 'theWall', payload: { type: 'ramses-bug', ...state(player) } };
    return sockets.push({ userId: player.id, event: 'message', args: [message] });
}

// {BallData} or {error: [status, code, message]}.
function play(sockets, player, body) {
    const wall = wallOf(player);
    if (wall.bugs < BALLS_MIN || !validPositions(body.positions, wall.bugs, wall.bugs)) {
        return { error: [400, 400, `"positions" must be ${wall.bugs} distinct drop positions 1..${POSITIONS} (and at least ${BALLS_MIN} bugs)`] };
    }
    const result = drop(body.positions, PRIZES);
    wall.bugs = 0;
    player.chips += result.PrizeSum;
    pushWallet(sockets, player).catch(() => {});
    pushState(sockets, player).catch(() => {});
    return { BallData: result };
}

function riskSteps(chips) {
    return STEP_FACTORS.map((f) => roundHalfEven(chips * f));
}

function setRiskBet(player, body) {
    const wall = wallOf(player);
    const steps = riskSteps(player.chips);
    if (player.chips < 100000 || !Number.isSafeInteger(body.betAmount) || !steps.includes(body.betAmount)) {
        return { error: [400, 400, `"betAmount" must be one of ${steps.join(', ')}`] };
    }
    const prizes = RISK_TENTHS.map((t) => Math.floor((body.betAmount * t) / 10));
    wall.riskBet = { amount: body.betAmount, step: body.betStep, prizes };
    return { BallData: { BetAmount: body.betAmount, Steps: prizes.map((Chips) => ({ Chips })) } };
}

function playRisk(sockets, player, body) {
    const wall = wallOf(player);
    if (!wall.riskBet || !validPositions(body.positions, BALLS_RISK_MIN, POSITIONS)) {
        return { error: [400, 400, 'no risk bet set, or "positions" are not 1 to 5 distinct drop positions'] };
    }
    if (player.chips < wall.riskBet.amount) {
        return { error: [400, 400, 'not enough chips for the risk bet'] };
    }
    const result = drop(body.positions, wall.riskBet.prizes);
    player.chips += result.PrizeSum - wall.riskBet.amount;
    wall.riskBet = null;
    pushWallet(sockets, player).catch(() => {});
    return { BallData: result };
}

// A slot round of the player: the progress towards the next bug.
async function afterRound(sockets, player) {
    if (!player?.theWall) {
        return;
    }
    const wall = wallOf(player);
    if (wall.bugs >= BALLS_MAX) {
        wall.progress = 0;
    } else {
        wall.progress = Math.round((wall.progress + PROGRESS_PER_ROUND) * 100) / 100;
        if (wall.progress >= 100) {
            wall.bugs += 1;
            wall.progress = wall.bugs >= BALLS_MAX ? 0 : Math.round((wall.progress - 100) * 100) / 100;
        }
    }
    await pushState(sockets, player);
}

// POST /__sim/wall {"bugs"?}: sets the count (0..3) and pushes the state.
async function control(sockets, player, request) {
    if (!player) {
        throw new Error('no such player');
    }
    if (request.bugs !== undefined) {
        if (!Number.isInteger(request.bugs) || request.bugs < 0 || request.bugs > BALLS_MAX) {
            throw new Error(`"bugs" must be a whole number from 0 to ${BALLS_MAX}`);
        }
        wallOf(player).bugs = request.bugs;
    }
    const { delivered } = await pushState(sockets, player);
    return { delivered, userId: player.id, bugs: wallOf(player).bugs, progress: wallOf(player).progress, at: now() };
}

module.exports = { EVENT_SLUG, PRIZES, wallEvent, data, play, setRiskBet, playRisk, afterRound, control, drop, riskSteps, fall };
