'use strict';

// The competition servers: one Socket.IO server per event kind on its own path of the
// emulator's port (/competitions/<kind>/). A client names itself with the handshake query
// "userId" and joins that user's room; everything it does goes to the socket log with the
// server's kind. Messages go out as one binary event ("competition") whose attachment 0 is a
// ClientMessage (lib/competitionMessages.js).
//
// A scripted race per server and player answers the commands:
//   info    -> the status as it stands: UNKNOWN (with the wager, or the duel's three bet
//              choices) outside a race
//   optin   -> OPTIN, bet -> PAID; then MATCHING, after matchMs a PREPARING game prepareMs
//              ahead, at its start RUNNING and a RUNNING game every tickMs with rising progress
//              for the player and the bots, after runTicks of them a FINISHED game and PENDING
//              with the result
//   cancel  -> the race ends, UNKNOWN
//   collect -> after PENDING: UNKNOWN (the next round); on the slot race a claim first when
//              the player's flags reached a level to book
// On the duel's server the outcome decides the end: "win" (the player leads, FINISHED, then
// PENDING with 5000 chips, credited at the collect, and 150 loyalty points), "lose" (the bot
// leads, FINISHED, then UNKNOWN with the bet choices).
// On the slot race the result's reward is the flags won (lib/slotRace.js), added to the
// player's inventory item "slot-race" at PENDING. The gem race (lib/gemRace.js) needs no
// opt-in: an info outside a race answers UNKNOWN and starts the race; its games carry coin
// states, gem counts and a freeze, its collect credits the result's chips ("suite_user_wallet").
// The derby (lib/derby.js) takes the wager of a bet with data "" from the wallet (a wallet
// without it answers UNKNOWN again) and races four horses with trophy step rewards; its
// collect credits the place's chips and the trophies. The spin cup (lib/spinCup.js) starts by
// itself after info like the gem race and ranks eight players by score; its collect credits
// the place's trophies ("_user_premiumshop").
// The bots are players of the emulator, so "competitions2/getAvatarData" names them. Start and
// end follow the emulator's clock. With the scenario "competition-garbage" every message is
// followed by a truncated copy and by a binary event without attachment.

const { Server } = require('socket.io');

const { encode } = require('./competitionMessages');
const { createPlayer, pushWallet, store } = require('./players');
const slotRace = require('./slotRace');
const gemRace = require('./gemRace');
const derby = require('./derby');
const spinCup = require('./spinCup');

const KINDS = Object.freeze(['slot-race', 'derby', 'spin-cup', 'gem-race', 'duel']);
const DEFAULT_TIMING = Object.freeze({ matchMs: 1000, prepareMs: 3000, tickMs: 1000, runTicks: 5 });
const OUTCOMES = Object.freeze(['win', 'lose']);
// The duel's win: its chips are credited at the collect, its coins are loyalty points.
const DUEL_WIN = Object.freeze({ reward: '5000', place: '1', progress: '100', coins: '150', overtaken: '0' });
// The gem race runs longer: its takes and freeze need the ticks; the duel's end is scripted.
const KIND_TIMING = Object.freeze({
    'gem-race': Object.freeze({ ...DEFAULT_TIMING, runTicks: 20 }),
    duel: Object.freeze({ ...DEFAULT_TIMING, outcome: 'win' }),
});
const timingOf = (kind) => ({ ...(KIND_TIMING[kind] ?? DEFAULT_TIMING) });
const TIMING_LIMITS = Object.freeze({ matchMs: [0, 600000], prepareMs: [0, 600000], tickMs: [50, 600000], runTicks: [1, 1000] });
const WAGER = '25000';
const DUEL_BETS = Object.freeze(['500', '250', '100']);
const EVENT = 'competition';
// A Socket.IO binary event that announces no attachment (packet type 5, "0-").
const EMPTY_BINARY_EVENT = `50-${JSON.stringify([EVENT])}`;

function pathOf(kind) {
    return `/competitions/${kind}/`;
}

function checkKind(kind) {
    if (!KINDS.includes(kind)) {
        throw new Error(`"server" must be one of ${KINDS.join(', ')}`);
    }
    return kind;
}

function decodeMessage(message, duel) {
    if (typeof message === 'string') {
        if (!/^[A-Za-z0-9+/]*={0,2}$/.test(message) || message.length % 4 !== 0) {
            throw new Error('"message" as text must be base64');
        }
        return Buffer.from(message, 'base64');
    }
    return encode(message, { duel });
}

class Competitions {
    // garbage(): whether the scenario in force garbles the messages.
    constructor(httpServer, { sockets, state, garbage, pingInterval, pingTimeout }) {
        this.sockets = sockets;
        this.state = state;
        this.garbage = garbage;
        this.timing = new Map(KINDS.map((kind) => [kind, timingOf(kind)]));
        this.races = new Map();
        this.clients = new Map(KINDS.map((kind) => [kind, new Set()]));
        // Each server listens to the HTTP server's close, beside the main socket's and the API's.
        httpServer.setMaxListeners(httpServer.getMaxListeners() + KINDS.length);
        this.servers = new Map(KINDS.map((kind) => {
            const io = new Server(httpServer, {
                path: pathOf(kind),
                serveClient: false,
                transports: ['websocket', 'polling'],
                pingInterval,
                pingTimeout,
                destroyUpgrade: false,
            });
            io.on('connection', (socket) => this.onConnection(kind, socket));
            return [kind, io];
        }));
    }

    onConnection(kind, socket) {
        const query = { ...socket.handshake.query };
        const userId = typeof query.userId === 'string' && query.userId !== '' ? query.userId : null;
        const clients = this.clients.get(kind);
        clients.add(socket);
        this.sockets.record({ type: 'connect', server: kind, userId, socketId: socket.id, query });
        socket.onAny((event, ...args) => {
            if (args.length > 0 && typeof args[args.length - 1] === 'function') {
                args.pop()();
            }
            this.sockets.record({ type: 'event', server: kind, userId, socketId: socket.id, event, args });
            if (event === 'command' && userId !== null) {
                this.command(kind, userId, args[0]);
            }
        });
        socket.on('disconnect', (reason) => {
            clients.delete(socket);
            this.sockets.record({ type: 'disconnect', server: kind, userId, socketId: socket.id, reason });
        });
    }

    // --- Sending

    // One message to every connection of the user on that server; the number reached.
    send(kind, userId, bytes) {
        const targets = [...this.clients.get(kind)].filter((s) => s.handshake.query.userId === userId);
        for (const socket of targets) {
            socket.emit(EVENT, bytes);
            if (this.garbage()) {
                socket.emit(EVENT, bytes.subarray(0, Math.floor(bytes.length / 2)));
                socket.conn.write(EMPTY_BINARY_EVENT);
            }
        }
        return targets.length;
    }

    sendMessage(kind, userId, description) {
        return this.send(kind, userId, encode(description, { duel: kind === 'duel' }));
    }

    // POST /__sim/competition {"server", "userId", "message"}.
    push(body) {
        const kind = checkKind(body.server);
        if (typeof body.userId !== 'string' || body.userId === '') {
            throw new Error('"userId" (a non-empty text) is required');
        }
        const bytes = decodeMessage(body.message, kind === 'duel');
        return { delivered: this.send(kind, body.userId, bytes), bytes: bytes.length };
    }

    // POST /__sim/competition/config {"server", "matchMs"?, "prepareMs"?, "tickMs"?, "runTicks"?,
    // "outcome"?}.
    configure(body) {
        const kind = checkKind(body.server);
        const timing = { ...this.timing.get(kind) };
        if (body.outcome !== undefined) {
            if (kind !== 'duel' || !OUTCOMES.includes(body.outcome)) {
                throw new Error(`"outcome" ("${OUTCOMES.join('" or "')}") is for the duel's server only`);
            }
            timing.outcome = body.outcome;
        }
        for (const [name, [low, high]] of Object.entries(TIMING_LIMITS)) {
            if (body[name] === undefined) {
                continue;
            }
            if (!Number.isInteger(body[name]) || body[name] < low || body[name] > high) {
                throw new Error(`"${name}" must be a whole number from ${low} to ${high}`);
            }
            timing[name] = body[name];
        }
        this.timing.set(kind, timing);
        return { server: kind, ...timing };
    }

    // The user's connections to every competition server ("all": true: every one) closed by
    // the server; the number closed.
    disconnect(request) {
        let closed = 0;
        for (const clients of this.clients.values()) {
            for (const socket of [...clients]) {
                if (request.all === true || socket.handshake.query.userId === request.userId) {
                    socket.disconnect(true);
                    closed += 1;
                }
            }
        }
        return closed;
    }

    // --- The scripted race

    raceOf(kind, userId) {
        const key = `${kind}\n${userId}`;
        let race = this.races.get(key);
        if (!race) {
            race = { kind, userId, status: 'UNKNOWN', timers: new Set() };
            this.races.set(key, race);
        }
        return race;
    }

    sendStatus(race, status, extra = {}) {
        race.status = status;
        const idle = status === 'UNKNOWN';
        const record = race.kind === 'duel'
            ? { status, ...(idle ? { amounts: DUEL_BETS } : {}), ...extra }
            : { status, amount: race.wager === false && !idle ? '0' : WAGER, ...extra };
        this.sendMessage(race.kind, race.userId, record);
    }

    command(kind, userId, command) {
        const type = command !== null && typeof command === 'object' ? command.type : undefined;
        const race = this.raceOf(kind, userId);
        switch (type) {
            case 'info':
                this.sendStatus(race, race.status, race.result ?? {});
                if ((kind === 'gem-race' || kind === 'spin-cup') && race.status === 'UNKNOWN' && race.timers.size === 0) {
                    this.startRace(race);
                }
                break;
            case 'optin':
            case 'bet':
                if (race.status === 'UNKNOWN' && kind === 'derby' && type === 'bet') {
                    this.betOnDerby(race, command.data);
                } else if (race.status === 'UNKNOWN') {
                    this.sendStatus(race, type === 'optin' ? 'OPTIN' : 'PAID');
                    this.startRace(race);
                }
                break;
            case 'cancel':
                this.stopRace(race);
                this.sendStatus(race, 'UNKNOWN');
                break;
            case 'collect':
                if (race.status === 'PENDING') {
                    this.creditChips(race);
                    this.payOut(race);
                    this.stopRace(race);
                    const player = store(this.state).users.get(userId);
                    if (kind === 'slot-race' && player && slotRace.hasCollectable(player)) {
                        race.status = 'UNKNOWN';
                        this.sendMessage(kind, userId, { claim: { amount: '1' } });
                    } else {
                        this.sendStatus(race, 'UNKNOWN');
                    }
                }
                break;
            default:
                break;
        }
    }

    later(race, ms, action) {
        const timer = setTimeout(() => {
            race.timers.delete(timer);
            action();
        }, ms);
        timer.unref();
        race.timers.add(timer);
    }

    stopRace(race) {
        for (const timer of race.timers) {
            clearTimeout(timer);
        }
        race.timers.clear();
        delete race.result;
        delete race.wager;
    }

    // A derby bet: the wager taken and pushed, then the race; without the chips UNKNOWN again.
    betOnDerby(race, data) {
        const player = store(this.state).users.get(race.userId);
        if (!derby.bet(race, player, data)) {
            this.sendStatus(race, 'UNKNOWN');
            return;
        }
        if (race.wager && player) {
            pushWallet(this.sockets, player);
        }
        this.sendStatus(race, 'PAID');
        this.startRace(race);
    }

    // Collect on the derby and the spin cup: the result's chips and trophies credited and pushed.
    payOut(race) {
        const player = store(this.state).users.get(race.userId);
        if (!player || !race.result || (race.kind !== 'derby' && race.kind !== 'spin-cup')) {
            return;
        }
        const { chips, trophies } = race.kind === 'derby'
            ? derby.payout(race)
            : { chips: 0, trophies: Number(race.result.reward.reward) };
        if (chips > 0) {
            player.chips += chips;
            pushWallet(this.sockets, player);
        }
        if (trophies > 0) {
            // Required here: lib/achievements.js needs lib/players.js.
            const trophyShop = require('./trophyShop');
            player.trophies = trophyShop.trophiesOf(player) + trophies;
            trophyShop.pushWallet(this.sockets, player, require('./achievements').wallet);
        }
    }

    bots(kind) {
        const count = { duel: 1, 'spin-cup': spinCup.PLAYERS - 1 }[kind] ?? 3;
        this.state.competitionBots ??= {};
        this.state.competitionBots[kind] ??= Array.from({ length: count }, (_, i) =>
            createPlayer(this.state, { name: `Racer ${i + 1}`, avatar: `/avatars/default/${i + 4}.png` }).id);
        return this.state.competitionBots[kind];
    }

    startRace(race) {
        const timing = this.timing.get(race.kind);
        const bots = this.bots(race.kind);
        const start = Date.now() + timing.matchMs + timing.prepareMs;
        const end = start + timing.runTicks * timing.tickMs;
        const userIds = [race.userId, ...bots];
        const lose = race.kind === 'duel' && timing.outcome === 'lose';
        delete race.gems;
        const games = {
            'gem-race': (status, tick) => gemRace.game(race, { start, end, status, tick, timing, userIds }),
            derby: (status, tick) => derby.game(race, { start, end, status, tick, timing, userIds }),
            'spin-cup': (status, tick) => spinCup.game({ start, end, status, tick, timing, userIds }),
        };
        const game = games[race.kind] ?? ((status, tick) => this.plainGame(race, { start, end, status, tick, timing, bots, lose }));
        this.later(race, 0, () => this.sendStatus(race, 'MATCHING'));
        this.later(race, timing.matchMs, () => this.sendMessage(race.kind, race.userId, game('PREPARING', 0)));
        this.later(race, timing.matchMs + timing.prepareMs, () => this.sendStatus(race, 'RUNNING'));
        for (let tick = 1; tick <= timing.runTicks; ++tick) {
            const last = tick === timing.runTicks;
            this.later(race, timing.matchMs + timing.prepareMs + tick * timing.tickMs, () => {
                this.sendMessage(race.kind, race.userId, game(last ? 'FINISHED' : 'RUNNING', tick));
                if (last && lose) {
                    this.sendStatus(race, 'UNKNOWN');
                } else if (last) {
                    race.result = this.resultOf(race, userIds);
                    this.sendStatus(race, 'PENDING', race.result);
                }
            });
        }
    }

    resultOf(race, userIds) {
        switch (race.kind) {
            case 'gem-race':
                return { reward: gemRace.result(race, userIds).reward };
            case 'derby':
                return derby.result(race);
            case 'spin-cup':
                return spinCup.result();
            case 'duel':
                return { reward: DUEL_WIN };
            default:
                return { reward: { reward: this.roundReward(race), place: '1', progress: '100', coins: '3', overtaken: '2' } };
        }
    }

    // The gem race's and the duel's reward chips, credited and pushed at the collect of the result.
    creditChips(race) {
        const credited = race.kind === 'gem-race' || race.kind === 'duel';
        const player = credited ? store(this.state).users.get(race.userId) : undefined;
        if (player && race.result) {
            player.chips += Number(race.result.reward.reward);
            pushWallet(this.sockets, player);
        }
    }

    // The game of the other kinds: rising progress, the player ahead (behind the bot when the
    // duel is to be lost).
    plainGame(race, { start, end, status, tick, timing, bots, lose = false }) {
        const rank = (i) => (lose ? (i + 1) % 2 : i);
        return {
            game: {
                gameId: `game-${race.kind}`,
                start: String(start),
                end: String(end),
                status,
                teams: [race.userId, ...bots].map((userId, i) => ({
                    teamId: `team-${i}`,
                    users: [{
                        userId,
                        index: String(i),
                        place: String(rank(i) + 1),
                        // The leader first; each next one a little behind the one before.
                        progress: String(Math.min(100, (tick * 100 * (10 - rank(i))) / (10 * timing.runTicks))),
                        reward: String(i === 0 ? 5000 : 0),
                    }],
                })),
                additionalRewards: [{ progress: '50', reward: { type: 'chips', amount: '1000' }, status: 'DEFAULT' }],
            },
        };
    }

    // The result's reward: chips, on the slot race the flags won (and credited).
    roundReward(race) {
        const player = race.kind === 'slot-race' ? store(this.state).users.get(race.userId) : undefined;
        return player ? String(slotRace.finishRace(player)) : '5000';
    }

    reset() {
        for (const race of this.races.values()) {
            this.stopRace(race);
        }
        this.races.clear();
        for (const kind of KINDS) {
            this.timing.set(kind, timingOf(kind));
        }
    }

    close() {
        this.reset();
        return Promise.all([...this.servers.values()].map((io) => new Promise((resolve) => io.close(() => resolve()))));
    }
}

module.exports = { Competitions, KINDS, pathOf, DEFAULT_TIMING };
