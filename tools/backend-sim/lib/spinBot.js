'use strict';

// The players' spin bots ("idleslot/"): one run per player, spun by the emulator on its own
// virtual slot. A started run plays SPINS_PER_PUSH spins every PUSH_MS and pushes its stats
// to the player as "_user_idle-slot" {"event": "stats", "data": {Won, Spins, Status, Wins,
// SpinsRemaining}} until its spins are used or a stop condition is met (status "finished");
// "idleslot/stop" ends it at once (status "stopped"). Each run's timer is cleared when the run
// ends, on stop, on /__sim/reset (the next tick finds its run gone) and when the emulator
// closes its sockets.
//
// Wins follow the spin number n of the run, so runs are reproducible: every 100th a legendary
// win (100 x bet), every 25th a mega (25 x), every 10th a big (10 x), every 3rd a normal (2 x).
// Each spin takes the bet from the player's chips and adds the win. Conditions: "wallet" stops
// the run once the chips fall below it, "chips" once the run has won that many.

const CONFIG = { bets: [1000, 5000, 10000, 25000, 50000], defaultBet: 5000, spins: [10, 25, 50, 100], defaultSpin: 25 };
const PUSH_MS = 2000;
const SPINS_PER_PUSH = 5;

const timers = new Set();

function store(state) {
    if (!state.spinBots) {
        state.spinBots = new Map(); // user id -> { run, stats, timer }
    }
    return state.spinBots;
}

function bot(state, userId) {
    const bots = store(state);
    if (!bots.has(userId)) {
        bots.set(userId, { run: null, stats: null, timer: null });
    }
    return bots.get(userId);
}

function emptyStats() {
    return { Won: 0, Spins: 0, Wins: { Normal: 0, Big: 0, Mega: 0, Legendary: 0 }, Features: {}, Events: [] };
}

function winOf(n, bet) {
    if (n % 100 === 0) {
        return { size: 'Legendary', chips: bet * 100 };
    }
    if (n % 25 === 0) {
        return { size: 'Mega', chips: bet * 25 };
    }
    if (n % 10 === 0) {
        return { size: 'Big', chips: bet * 10 };
    }
    if (n % 3 === 0) {
        return { size: 'Normal', chips: bet * 2 };
    }
    return null;
}

function clearTimer(entry) {
    if (entry.timer) {
        clearInterval(entry.timer);
        timers.delete(entry.timer);
        entry.timer = null;
    }
}

function pushStats(sockets, userId, entry) {
    if (!sockets) {
        return Promise.resolve({ delivered: 0 });
    }
    const { run, stats } = entry;
    const data = { Won: run.ChipsWon, Spins: run.Spins, Status: run.Status, Wins: { ...stats.Wins }, SpinsRemaining: run.SpinsRemaining };
    const message = { s: '', target: 'user', type: 'idle-slot', payload: { event: 'stats', data } };
    return sockets.push({ userId, event: 'message', args: [message] });
}

// Plays up to SPINS_PER_PUSH spins; true when the run ended.
function spin(player, entry) {
    const { run, stats } = entry;
    for (let i = 0; i < SPINS_PER_PUSH && run.SpinsRemaining > 0; ++i) {
        const n = run.Spins + 1;
        const win = winOf(n, run.Bet);
        player.chips = Math.max(0, player.chips - run.Bet) + (win ? win.chips : 0);
        run.Spins = n;
        run.SpinsRemaining -= 1;
        stats.Spins = n;
        if (win) {
            run.ChipsWon += win.chips;
            stats.Won = run.ChipsWon;
            stats.Wins[win.size] += 1;
        }
        const conditions = run.Conditions;
        if ((conditions.Wallet != null && player.chips < conditions.Wallet) || (conditions.Chips != null && run.ChipsWon >= conditions.Chips)) {
            break;
        }
    }
    const conditions = run.Conditions;
    const met = (conditions.Wallet != null && player.chips < conditions.Wallet) || (conditions.Chips != null && run.ChipsWon >= conditions.Chips);
    run.Updated = new Date().toISOString();
    if (run.SpinsRemaining === 0 || met) {
        run.Status = 'finished';
        return true;
    }
    return false;
}

// A whole number of chips or spins in the body, or undefined when absent; null when bad.
function count(body, key, { min = 0 } = {}) {
    if (body[key] === undefined || body[key] === null) {
        return undefined;
    }
    return Number.isSafeInteger(body[key]) && body[key] >= min ? body[key] : null;
}

// {run} of a new run, or {error: text}.
function start(state, sockets, player, body) {
    const bet = count(body, 'bet', { min: 1 });
    const spins = count(body, 'spins', { min: 1 });
    const chips = count(body, 'chips', { min: 1 });
    const wallet = count(body, 'wallet');
    if (bet === undefined || bet === null || !CONFIG.bets.includes(bet)) {
        return { error: 'Invalid bet' };
    }
    if (spins === null || chips === null || wallet === null) {
        return { error: 'Invalid condition' };
    }
    if (body.useBoosters !== undefined && typeof body.useBoosters !== 'boolean') {
        return { error: 'Invalid useBoosters' };
    }
    const entry = bot(state, player.id);
    if (entry.run && entry.run.Status === 'active') {
        return { error: 'A run is going' };
    }
    const total = spins ?? CONFIG.defaultSpin;
    entry.run = {
        Id: `idle-${player.id}-${Date.now()}`,
        Status: 'active',
        Bet: bet,
        ChipsWon: 0,
        Spins: 0,
        Updated: new Date().toISOString(),
        Conditions: { Bet: bet, Spins: total, Chips: chips ?? null, Wallet: wallet ?? null, UseBoosters: body.useBoosters === true },
        SpinsRemaining: total,
    };
    entry.stats = emptyStats();
    const bots = store(state);
    const timer = setInterval(() => {
        // A reset forgets the run: the timer ends with it.
        if (store(state) !== bots || bots.get(player.id) !== entry || entry.timer !== timer) {
            clearInterval(timer);
            timers.delete(timer);
            return;
        }
        const ended = spin(player, entry);
        if (ended) {
            clearTimer(entry);
        }
        pushStats(sockets, player.id, entry).catch(() => {});
    }, PUSH_MS);
    timer.unref();
    timers.add(timer);
    entry.timer = timer;
    return { run: entry.run };
}

// The run after a stop, or null when the player has none.
function stop(state, player) {
    const entry = bot(state, player.id);
    if (!entry.run) {
        return null;
    }
    clearTimer(entry);
    if (entry.run.Status === 'active') {
        entry.run.Status = 'stopped';
        entry.run.Updated = new Date().toISOString();
    }
    return entry.run;
}

function current(state, player) {
    const entry = bot(state, player.id);
    return { run: entry.run, stats: entry.stats };
}

// Every run's timer (the emulator closes).
function stopAll() {
    for (const timer of timers) {
        clearInterval(timer);
    }
    timers.clear();
}

module.exports = { CONFIG, PUSH_MS, SPINS_PER_PUSH, start, stop, current, stopAll };
