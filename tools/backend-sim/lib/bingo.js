'use strict';

// The bingo event of the scenarios "bingo", "bingo-playable" and "bingo-draw-slow"
// (player.bingo), one state per player kept on the player record (so /__sim/reset forgets it).
// The heartbeat lists "bingo2-spring" (type "bingo2").
//
//   "bingo2/game/get"          the record
//   "bingo2/game/run"          opts in: "pending" -> "running" with 0 of BallsMax (10) balls
//   "bingo2/game/start"        "playable" -> "started": a seeded 5 x 5 ticket, no drawing yet
//   "bingo2/game/upgrade"      {"upgradeCostAmount"} as "/start" with the upgraded bingo prize;
//                              the amount must equal Upgrade.UpgradeCostAmount and the wallet
//                              must hold it (it is taken)
//   "bingo2/game/ball/draw"    "started": the next ball; the BallsMax-th makes it "collectable"
//   "bingo2/game/ball/click"   {"ball"}: marks a drawn ticket ball; HasBingo once a row, column
//                              or diagonal is all marked
//   "bingo2/game/collect"      "collectable": pays hits x the Chips PayoutField amount, plus the
//                              bingo prize with HasBingo; a new collection starts ("running", 0)
//
// Every answer carries the whole record under "Data". A call outside its status, a wrong or
// unaffordable upgrade and a click on a ball not drawn or not on the ticket answer API error
// 400 and change nothing.
//
// The ticket of round n holds, in column c, five numbers of 15 (c - 1) + 1 .. 15 c picked by
// a generator seeded with n. The draw order is fixed so that a play can know it: the five
// numbers of row 2 from column 1 to 5 on draws 1, 3, 5, 7 and 9, ticket numbers of rows 4 and
// 1 on draws 2 and 6, and numbers off the ticket on the others.
//
// Pushes "_user_bingo2" ("s" empty, target "user", type "bingo2") carry "status",
// "ballsCurrent" and "progress" (percent of BallsMax): one per slot round of the player's game
// session (rounds.js; a "running" player gets a ball) and one per POST /__sim/bingo {"balls"?,
// "userId"?} (adds that many balls while "running", 1 by default). player.bingoDrawDelayMs
// holds every "/ball/draw" answer back that long; player.bingoDrawOffset replaces the 3 s
// between draws.

const { pushWallet } = require('./players');

const EVENT_SLUG = 'bingo2-spring';
const BALLS_MAX = 10;
const DRAW_OFFSET = 3;
const HIT_AMOUNT = 500;
const BINGO_AMOUNT = 10000;
const UPGRADE_COST = 50000;
const UPGRADED_BINGO_AMOUNT = 40000;
const SIZE = 5;
const PATHS = ['get', 'run', 'start', 'upgrade', 'ball/draw', 'ball/click', 'collect'].map((p) => `bingo2/game/${p}`);

function bingoOf(player) {
    if (!player.bingoState) {
        const playable = player.bingo === 'playable';
        player.bingoState = {
            status: playable ? 'playable' : 'pending',
            balls: playable ? BALLS_MAX : 0,
            round: 0,
            ticket: [],
            order: [],
            drawn: 0,
            hasBingo: false,
            upgraded: false,
            drawOffset: Number.isInteger(player.bingoDrawOffset) ? player.bingoDrawOffset : DRAW_OFFSET,
        };
    }
    return player.bingoState;
}

function progress(bingo) {
    return Math.round((bingo.balls / BALLS_MAX) * 100);
}

// A small seeded generator (the same ticket for the same round on every run).
function generator(seed) {
    let value = (seed * 2654435761) >>> 0 || 1;
    return () => {
        value ^= value << 13;
        value >>>= 0;
        value ^= value >>> 17;
        value ^= value << 5;
        value >>>= 0;
        return value;
    };
}

function deal(round) {
    const next = generator(round);
    const ticket = [];
    for (let column = 1; column <= SIZE; ++column) {
        const pool = Array.from({ length: 15 }, (_, i) => 15 * (column - 1) + i + 1);
        for (let row = 1; row <= SIZE; ++row) {
            const [number] = pool.splice(next() % pool.length, 1);
            ticket.push({ Number: number, Column: column, Row: row, Clicked: false, Drawn: false });
        }
    }
    const at = (column, row) => ticket.find((b) => b.Column === column && b.Row === row);
    const off = [];
    for (let n = 75; off.length < 3; --n) {
        if (!ticket.some((b) => b.Number === n)) {
            off.push({ Number: n, Column: Math.ceil(n / 15) });
        }
    }
    const drawing = (ball) => ({ Number: ball.Number, Column: ball.Column });
    const order = [
        at(1, 2), at(3, 4), at(2, 2), off[0], at(3, 2), at(5, 1), at(4, 2), off[1], at(5, 2), off[2],
    ].map(drawing);
    return { ticket, order };
}

function lines(ticket) {
    const at = (column, row) => ticket.find((b) => b.Column === column && b.Row === row);
    const all = [];
    for (let i = 1; i <= SIZE; ++i) {
        all.push(Array.from({ length: SIZE }, (_, k) => at(i, k + 1)));
        all.push(Array.from({ length: SIZE }, (_, k) => at(k + 1, i)));
    }
    all.push(Array.from({ length: SIZE }, (_, k) => at(k + 1, k + 1)));
    all.push(Array.from({ length: SIZE }, (_, k) => at(k + 1, SIZE - k)));
    return all;
}

function chipsOf(list) {
    return list.filter((p) => p.Type === 'Chips').reduce((sum, p) => sum + p.Amount, 0);
}

function payoutBingo(bingo) {
    return [{ Type: 'Chips', Amount: bingo.upgraded ? UPGRADED_BINGO_AMOUNT : BINGO_AMOUNT }];
}

function record(bingo) {
    return {
        Status: bingo.status,
        BallsMin: 0,
        BallsMax: BALLS_MAX,
        BallsCurrent: bingo.balls,
        Progress: progress(bingo),
        Round: bingo.round,
        BallDrawOffset: bingo.drawOffset,
        TicketRows: SIZE,
        TicketColumns: SIZE,
        PayoutField: [{ Type: 'Chips', Amount: HIT_AMOUNT }, { Type: 'xp-booster', Amount: 1 }],
        PayoutBingo: payoutBingo(bingo),
        TicketBalls: bingo.ticket,
        Drawing: bingo.order.slice(0, bingo.drawn),
        HasBingo: bingo.hasBingo,
        HasUpgraded: bingo.upgraded,
        Upgrade: {
            UpgradeCostType: 'Chips',
            UpgradeCostAmount: UPGRADE_COST,
            PayoutField: [],
            PayoutBingo: [{ Type: 'Chips', Amount: UPGRADED_BINGO_AMOUNT }],
        },
    };
}

// The collect sum of the round as it stands.
function payout(bingo) {
    const hits = bingo.ticket.filter((b) => b.Clicked).length;
    const field = chipsOf(record(bingo).PayoutField) * hits;
    return field + (bingo.hasBingo ? chipsOf(payoutBingo(bingo)) : 0);
}

function refuse(message) {
    return { error: [400, 400, message] };
}

function startRound(bingo, upgraded) {
    bingo.round += 1;
    const { ticket, order } = deal(bingo.round);
    bingo.ticket = ticket;
    bingo.order = order;
    bingo.drawn = 0;
    bingo.hasBingo = false;
    bingo.upgraded = upgraded;
    bingo.status = 'started';
}

function handle(sockets, player, path, body) {
    const bingo = bingoOf(player);
    const action = path.replace(/^\//, '').slice('bingo2/game/'.length);
    if (action === 'run') {
        if (bingo.status !== 'pending') {
            return refuse(`already opted in: status ${bingo.status}`);
        }
        bingo.status = 'running';
        bingo.balls = 0;
    } else if (action === 'start' || action === 'upgrade') {
        if (bingo.status !== 'playable') {
            return refuse(`no round to start: status ${bingo.status}`);
        }
        if (action === 'upgrade') {
            const cost = body.upgradeCostAmount;
            if (cost !== UPGRADE_COST) {
                return refuse(`upgradeCostAmount ${JSON.stringify(cost)}, the price is ${UPGRADE_COST}`);
            }
            if (player.chips < cost) {
                return refuse(`${player.chips} chips, the upgrade costs ${cost}`);
            }
            player.chips -= cost;
            pushWallet(sockets, player).catch(() => {});
        }
        startRound(bingo, action === 'upgrade');
    } else if (action === 'ball/draw') {
        if (bingo.status !== 'started' || bingo.drawn >= BALLS_MAX) {
            return refuse(`no ball to draw: status ${bingo.status}`);
        }
        const ball = bingo.order[bingo.drawn];
        bingo.drawn += 1;
        const onTicket = bingo.ticket.find((b) => b.Number === ball.Number);
        if (onTicket) {
            onTicket.Drawn = true;
        }
        if (bingo.drawn >= BALLS_MAX) {
            bingo.status = 'collectable';
        }
    } else if (action === 'ball/click') {
        const cell = bingo.ticket.find((b) => b.Number === body.ball);
        if (!['started', 'collectable'].includes(bingo.status) || !cell || !cell.Drawn) {
            return refuse(`ball ${JSON.stringify(body.ball)} is no drawn ticket ball`);
        }
        cell.Clicked = true;
        bingo.hasBingo = lines(bingo.ticket).some((line) => line.every((b) => b.Clicked));
    } else if (action === 'collect') {
        if (bingo.status !== 'collectable') {
            return refuse(`nothing to collect: status ${bingo.status}`);
        }
        player.chips += payout(bingo);
        pushWallet(sockets, player).catch(() => {});
        bingo.status = 'running';
        bingo.balls = 0;
        bingo.ticket = [];
        bingo.order = [];
        bingo.drawn = 0;
        bingo.hasBingo = false;
        bingo.upgraded = false;
    }
    return { data: record(bingo) };
}

// The heartbeat's entry for players of the scenarios; none for others.
function bingoEvent({ start, end }, player) {
    if (!player?.bingo) {
        return null;
    }
    return { slug: EVENT_SLUG, event_type: 'bingo2', sub_type: '', order: 10, start, end, outputData: {}, settings: {}, mobileTeasers: {} };
}

function addBalls(bingo, count) {
    if (bingo.status !== 'running') {
        return;
    }
    bingo.balls = Math.min(BALLS_MAX, bingo.balls + count);
    if (bingo.balls >= BALLS_MAX) {
        bingo.status = 'playable';
    }
}

async function push(sockets, player) {
    const bingo = bingoOf(player);
    const message = { s: '', target: 'user', type: 'bingo2', payload: { status: bingo.status, ballsCurrent: bingo.balls, progress: progress(bingo) } };
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return delivered;
}

// After a slot round of the player: a ball while collecting, and the pushed count.
async function afterRound(sockets, player) {
    if (player?.bingo) {
        addBalls(bingoOf(player), 1);
        await push(sockets, player);
    }
}

// POST /__sim/bingo.
async function control(sockets, player, request) {
    const bingo = bingoOf(player);
    const balls = request.balls ?? 1;
    if (!Number.isInteger(balls) || balls < 0 || balls > BALLS_MAX) {
        throw new Error(`"balls" must be a whole number from 0 to ${BALLS_MAX}`);
    }
    addBalls(bingo, balls);
    const delivered = await push(sockets, player);
    return { delivered, userId: player.id, bingo: record(bingo) };
}

module.exports = { EVENT_SLUG, PATHS, BALLS_MAX, UPGRADE_COST, bingoEvent, handle, afterRound, control, record, bingoOf, payout, deal };
