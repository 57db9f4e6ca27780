'use strict';

// The players' personal rudevavs ("my-rudevav/"): each player has one, made on first use:
// status Open (0), three of six lucky numbers, 1,250,000 chips, the next number in 299
// seconds, loyalty bonus 10. "rudevav/get" answers it; "draw/init" answers the draw as it
// stands (a fresh one with status Open, an unfinished one Closed); every "draw/spin" draws
// the next number of a fixed sequence that hits the player's first numbers, moves
// Current/Possible up the prize ladder, and after the last spin answers Collectable with the
// prize (DrawCurrentPrizeChips) or, without a hit, only the solatium; that answer is not a
// spin of its own. "payout/collectChips" and "payout/collectSolatium" credit the chips and
// reset the rudevav to Open with its numbers spent (409 when nothing is collectable or the
// kind does not match).
//
//   POST /__sim/my-rudevav {"userId"?, "event": "rudevav-increased", "amount"?, "amountText"?, "progress"?}
//   POST /__sim/my-rudevav {"userId"?, "event": "number-collected", "number"? | "numbersCollected"?}
//   POST /__sim/my-rudevav {"userId"?, "event": "progress", "progress"?}
//
// Each changes the state and pushes "_user_personal-rudevavs" {"payload": {"event", ...}}.

const players = require('./players');

const TOTAL = 6;
const START_AMOUNT = 1250000;
const SPINS = 6;
const NEXT_NUMBER_SECONDS = 299;
// The draw's numbers where they are not the player's own.
const MISSES = [37, 12, 5, 44, 28, 9, 31, 0];

function chipText(n) {
    return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ' ');
}

function freshRudevav() {
    return { status: 0, amount: START_AMOUNT, progress: 40, numbers: [3, 17, 42], numberProgress: 50, draw: null };
}

function rudevavOf(player) {
    if (!player.myRudevav) {
        player.myRudevav = freshRudevav();
    }
    return player.myRudevav;
}

function getData(r) {
    return {
        Id: 'pj-1',
        Status: r.status,
        Progress: r.progress,
        NumberProgress: r.numberProgress,
        NumbersTotal: TOTAL,
        NumbersCollected: [...r.numbers],
        Loyalty: { bonus: 10 },
        IsMaxAmount: false,
        Currency: 'chips',
        Symbol: '',
        Amount: r.amount,
        Increment: 5000,
        AmountText: chipText(r.amount),
        IncrementText: chipText(5000),
        PayoutMinAmountText: chipText(50000),
        PriceFormat: '',
        NextDailyNumber: NEXT_NUMBER_SECONDS,
        NextDailyNumberOffset: 0,
        EventData: null,
        Booster: null,
    };
}

// The prize of k hits (k = 1..6): a growing share of the rudevav.
function prizeAmount(r, k) {
    return Math.round((r.amount * k) / TOTAL);
}

function sequenceFor(numbers) {
    const own = numbers.slice(0, 2);
    const misses = MISSES.filter((n) => !numbers.includes(n));
    return [misses[0], own[0], misses[1], own[1], misses[2], misses[3]].filter((n) => n !== undefined).slice(0, SPINS);
}

function drawData(r) {
    const d = r.draw;
    const hits = d.drawn.filter((n) => r.numbers.includes(n)).length;
    const prizes = [];
    for (let k = 1; k <= TOTAL; ++k) {
        const amount = prizeAmount(r, k);
        prizes.push({ Current: k === hits, Possible: k === hits + 1, AmountChips: amount, AmountText: chipText(amount) });
    }
    const solatium = Math.round(r.amount / 100);
    const won = d.finished && hits > 0;
    return {
        Status: d.finished ? 2 : d.drawn.length > 0 ? 1 : 0,
        DrawNext: d.drawn.length,
        DrawSpins: d.sequence.length - d.drawn.length,
        DrawNumbers: [...d.drawn],
        DrawPrizes: prizes,
        DrawCurrentNumber: d.finished || d.drawn.length === 0 ? null : d.drawn[d.drawn.length - 1],
        DrawCurrentPrizeChips: won ? prizeAmount(r, hits) : null,
        DrawCurrentPrizeChipsText: won ? chipText(prizeAmount(r, hits)) : null,
        AmountAfterCollect: chipText(START_AMOUNT),
        Solatium: { Current: false, Possible: false, AmountChips: solatium, AmountText: chipText(solatium) },
    };
}

function init(player) {
    const r = rudevavOf(player);
    if (!r.draw) {
        r.draw = { sequence: sequenceFor(r.numbers), drawn: [], finished: false };
    }
    return drawData(r);
}

function spin(player) {
    const r = rudevavOf(player);
    if (!r.draw) {
        init(player);
    }
    const d = r.draw;
    if (d.drawn.length >= d.sequence.length) {
        d.finished = true;
        r.status = 2;
    } else {
        d.drawn.push(d.sequence[d.drawn.length]);
        r.status = 1;
    }
    return drawData(r);
}

// Pays the finished draw; an error text when there is none of that kind.
function collect(player, kind) {
    const r = rudevavOf(player);
    if (!r.draw || !r.draw.finished) {
        return { error: 'nothing-collectable' };
    }
    const data = drawData(r);
    const won = data.DrawCurrentPrizeChips !== null;
    if ((kind === 'chips') !== won) {
        return { error: `no ${kind} to collect` };
    }
    const amount = won ? data.DrawCurrentPrizeChips : data.Solatium.AmountChips;
    player.chips += amount;
    player.myRudevav = { ...freshRudevav(), numbers: [] };
    return { amount, chips: player.chips };
}

function whole(value, name) {
    if (!Number.isSafeInteger(value)) {
        throw new Error(`"${name}" must be a whole number`);
    }
    return value;
}

// The control: changes the newest (or named) player's rudevav and pushes the matching message.
async function control(state, sockets, request = {}) {
    const player = players.playerFor(state, request);
    const r = rudevavOf(player);
    let payload;
    if (request.event === 'rudevav-increased') {
        r.amount = whole(request.amount ?? r.amount + 25000, 'amount');
        r.progress = whole(request.progress ?? Math.min(100, r.progress + 10), 'progress');
        payload = { event: 'rudevav-increased', amount: r.amount, amountText: request.amountText ?? chipText(r.amount), progress: r.progress };
    } else if (request.event === 'number-collected') {
        if (request.numbersCollected !== undefined) {
            if (!Array.isArray(request.numbersCollected) || !request.numbersCollected.every(Number.isSafeInteger)) {
                throw new Error('"numbersCollected" must be a list of whole numbers');
            }
            r.numbers = [...request.numbersCollected];
        } else {
            const free = [...Array(50).keys()].find((n) => !r.numbers.includes(n) && !MISSES.includes(n));
            r.numbers = [...r.numbers, whole(request.number ?? free, 'number')].slice(0, TOTAL);
        }
        payload = { event: 'number-collected', numbersCollected: [...r.numbers] };
    } else if (request.event === 'progress') {
        r.progress = whole(request.progress ?? Math.min(100, r.progress + 10), 'progress');
        payload = { event: 'progress', progress: r.progress };
    } else {
        throw new Error('"event" must be "rudevav-increased", "number-collected" or "progress"');
    }
    const message = { s: '', target: 'user', type: 'personal-rudevavs', payload };
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return { delivered, userId: player.id, payload };
}

// Another player's win as the backend broadcasts it.
async function broadcast(state, sockets, request = {}) {
    const payload = {
        type: 'personal-rudevav',
        avatarData: { name: request.name ?? 'Mia' },
        numbersHit: request.numbersHit ?? 5,
        amountChips: request.amountChips ?? 2500000,
    };
    const message = { s: 'suite', target: 'broadcast', type: 'notification', payload };
    const target = request.userId === undefined ? { all: true } : { userId: request.userId };
    const { delivered } = await sockets.push({ ...target, event: 'message', args: [message] });
    return { delivered, payload };
}

module.exports = { TOTAL, START_AMOUNT, rudevavOf, getData, init, spin, collect, control, broadcast, chipText };
