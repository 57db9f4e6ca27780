'use strict';

// The digging game (event "competitions3", sub-type "dino-digger"): a Socket.IO server on the
// path /dinodigger/ of the emulator's port. A client names itself with the handshake query
// "userId" and joins that user's room; what it does goes to the socket log with the server
// "dinodigger". Every state change goes out as one binary event ("dinodigger") whose
// attachments are MessagePack maps.
//
//   command {"type":"info"}     -> status, gameData (the 4 x 7 map of stage 1 of 3 and the shop),
//                                  userData, gameUserData (x-ray result and spin shovels)
//   command {"type":"collect"}  -> after a game's end: the rewards credited, "reward-collected",
//                                  then a new game on a cleared map
//   "competitions3/triggerGameAction" {"type": "dig-up"|"x-ray", "data": {"x", "y"}}
//       dig-up: one shovel (spin shovels first), the tile "dig" at once, "open" digMs later;
//               after the player's first dig another player digs a tile too
//       x-ray:  one detector; the hidden bones of the 3 x 3 tiles around, the chosen tile the centre
//   "competitions3/buyGameItem" {"type": offer id, "price"}: the emulator's own offer at its
//       price, paid in jokers from the wallet
//   POST /__sim/dinodigger {"userId", "end": true}: "game-quit" with lastGame
// The scenarios "dinodigger-idle", "dinodigger-waiting" and "dinodigger-ended" start the first game
// "inactive", "pending" or "game-quit" (with its last game; collect starts a game).
// With the scenario "dinodigger-garbage" every message is followed by a binary event whose
// attachment is no MessagePack and one whose map has an integer key.

const { Server } = require('socket.io');
const { encode } = require('@msgpack/msgpack');

const { createPlayer, pushWallet, store } = require('./players');

const PATH = '/dinodigger/';
const EVENT = 'dinodigger';
const SLUG = 'dino-digger-spring';
const WIDTH = 4;
const HEIGHT = 7;
const STAGES = 3;
const DIG_MS = 300;
const BOT_DIG_MS = 600;
// Bone shapes of every stage: id (its first digit is its number of bones) and its tiles.
const SHAPES = Object.freeze([
    { shape: '2-a', tiles: [[2, 5], [2, 6]] },
    { shape: '1-b', tiles: [[4, 2]] },
    { shape: '3-c', tiles: [[1, 1], [1, 2], [1, 3]] },
]);
const TILE_REWARDS = Object.freeze({ '4,2': { type: 'chips', amount: '500' } });
const SHOP = Object.freeze([
    Object.freeze({ id: 'dd-shovel-1', type: 'dino-digger-shovel', amount: 1, price: 3 }),
    Object.freeze({ id: 'dd-shovel-5', type: 'dino-digger-shovel', amount: 5, price: 12 }),
    Object.freeze({ id: 'dd-xray-1', type: 'dino-digger-xray', amount: 1, price: 4 }),
]);
const LAST_REWARDS = Object.freeze([
    Object.freeze({ type: 'chips', amount: '2500' }),
    Object.freeze({ type: 'chips', amount: '1500' }),
    Object.freeze({ type: 'jokers', amount: '2' }),
]);
// A binary event attachment that is no MessagePack (0xc1 is never used) and a map {1: "x"}.
const NOT_MSGPACK = Buffer.from([0xc1, 0x00, 0x01]);
const INTEGER_KEY_MAP = Buffer.from([0x81, 0x01, 0xa1, 0x78]);

function dinoDiggerEvent({ start, end }, player) {
    if (!player?.dinoDigger) {
        return null;
    }
    return { slug: SLUG, event_type: 'competitions3', sub_type: 'dino-digger', order: 11, start, end, outputData: {}, settings: {}, mobileTeasers: {} };
}

function newMap() {
    const map = [];
    for (let y = 1; y <= HEIGHT; ++y) {
        const row = [];
        for (let x = 1; x <= WIDTH; ++x) {
            row.push({ x, y, status: 'hidden', userId: '', shape: '', part: '', reward: null });
        }
        map.push(row);
    }
    for (const { shape, tiles } of SHAPES) {
        tiles.forEach(([x, y], i) => Object.assign(map[y - 1][x - 1], { shape, part: String(i + 1) }));
    }
    for (const [at, reward] of Object.entries(TILE_REWARDS)) {
        const [x, y] = at.split(',').map(Number);
        map[y - 1][x - 1].reward = reward;
    }
    return map;
}

function lastGameOf(game) {
    return { rank: 1, score: game.stats.digUpHits * 100, rewards: LAST_REWARDS, stats: { ...game.stats } };
}

function newGame(previous) {
    return {
        status: 'playing',
        stage: 1,
        map: newMap(),
        shovel: previous?.shovel ?? { amount: 2, max: 3, progress: 40 },
        xRayAmount: previous?.xRayAmount ?? 1,
        shovelAmount: previous?.shovelAmount ?? 1,
        xRay: { tiles: [], stage: 1 },
        lastGame: null,
        stats: { digUps: 0, digUpHits: 0, digUpFail: 0 },
        botDug: false,
    };
}

// What a client sees of a tile: a hidden tile keeps its bone a secret.
function shown(tile) {
    if (tile.status === 'hidden') {
        return { x: tile.x, y: tile.y, status: 'hidden', userId: '', shape: '', part: '', reward: null };
    }
    return { ...tile, reward: tile.status === 'open' ? tile.reward : null };
}

function checkTile(data) {
    const x = data?.x;
    const y = data?.y;
    if (!Number.isInteger(x) || !Number.isInteger(y) || x < 1 || x > WIDTH || y < 1 || y > HEIGHT) {
        return null;
    }
    return { x, y };
}

class DinoDigger {
    // garbage(): whether the scenario in force garbles the messages; opening(): the status a
    // player's first game starts in ("playing" unless told; "game-quit" with its last game).
    constructor(httpServer, { sockets, state, garbage, opening = () => 'playing', pingInterval, pingTimeout }) {
        this.sockets = sockets;
        this.state = state;
        this.garbage = garbage;
        this.opening = opening;
        this.clients = new Set();
        this.timers = new Set();
        httpServer.setMaxListeners(httpServer.getMaxListeners() + 1);
        this.io = new Server(httpServer, {
            path: PATH,
            serveClient: false,
            transports: ['websocket', 'polling'],
            pingInterval,
            pingTimeout,
            destroyUpgrade: false,
        });
        this.io.on('connection', (socket) => this.onConnection(socket));
    }

    onConnection(socket) {
        const query = { ...socket.handshake.query };
        const userId = typeof query.userId === 'string' && query.userId !== '' ? query.userId : null;
        this.clients.add(socket);
        this.sockets.record({ type: 'connect', server: 'dinodigger', userId, socketId: socket.id, query });
        socket.onAny((event, ...args) => {
            if (args.length > 0 && typeof args[args.length - 1] === 'function') {
                args.pop()();
            }
            this.sockets.record({ type: 'event', server: 'dinodigger', userId, socketId: socket.id, event, args });
            if (event === 'command' && userId !== null) {
                this.command(userId, args[0]);
            }
        });
        socket.on('disconnect', (reason) => {
            this.clients.delete(socket);
            this.sockets.record({ type: 'disconnect', server: 'dinodigger', userId, socketId: socket.id, reason });
        });
    }

    gameOf(userId) {
        this.state.dinoDigger ??= new Map();
        if (!this.state.dinoDigger.has(userId)) {
            const game = newGame(null);
            game.status = this.opening();
            if (game.status === 'game-quit') {
                game.stats = { digUps: 5, digUpHits: 3, digUpFail: 2 };
                game.lastGame = lastGameOf(game);
            }
            this.state.dinoDigger.set(userId, game);
        }
        return this.state.dinoDigger.get(userId);
    }

    // --- Sending

    // One binary event of MessagePack maps to every connection of the user; the number reached.
    send(userId, maps) {
        const attachments = maps.map((map) => Buffer.from(encode(map)));
        const targets = [...this.clients].filter((s) => s.handshake.query.userId === userId);
        for (const socket of targets) {
            socket.emit(EVENT, ...attachments);
            if (this.garbage()) {
                socket.emit(EVENT, NOT_MSGPACK);
                socket.emit(EVENT, INTEGER_KEY_MAP);
            }
        }
        return targets.length;
    }

    gameData(game) {
        return {
            shop: SHOP,
            autoClose: { hint: false, offset: 0 },
            stages: { map: game.map.map((row) => row.map(shown)), finished: false, current: game.stage, total: STAGES },
        };
    }

    userData(game) {
        return { xRayAmount: game.xRayAmount, medicalPackAmount: 0, shovelAmount: game.shovelAmount };
    }

    sendState(userId) {
        const game = this.gameOf(userId);
        const maps = [{ status: game.status }, { gameData: this.gameData(game) }];
        if (game.lastGame) {
            maps.push({ lastGame: game.lastGame });
        }
        maps.push({ userData: this.userData(game) }, { gameUserData: { xRay: game.xRay, shovel: game.shovel } });
        return this.send(userId, maps);
    }

    later(ms, action) {
        const timer = setTimeout(() => {
            this.timers.delete(timer);
            action();
        }, ms);
        this.timers.add(timer);
    }

    // --- Commands

    command(userId, payload) {
        const type = typeof payload === 'string' ? safeParse(payload)?.type : payload?.type;
        const game = this.gameOf(userId);
        if (type === 'info') {
            this.sendState(userId);
        } else if (type === 'collect' && (game.status === 'game-quit' || game.status === 'reward-open')) {
            this.collect(userId, game);
        }
    }

    collect(userId, game) {
        const player = store(this.state).users.get(userId);
        if (player) {
            for (const reward of game.lastGame?.rewards ?? []) {
                if (reward.type === 'chips') {
                    player.chips += Number(reward.amount);
                } else if (reward.type === 'jokers') {
                    player.jokers += Number(reward.amount);
                }
            }
            pushWallet(this.sockets, player);
        }
        game.status = 'reward-collected';
        this.send(userId, [{ status: 'reward-collected' }]);
        const next = newGame(game);
        this.state.dinoDigger.set(userId, next);
        this.later(DIG_MS, () => this.sendState(userId));
    }

    // --- The two calls: {result} or {error: [httpStatus, status, message]}

    action(player, body) {
        const game = this.gameOf(player.id);
        const at = checkTile(body.data);
        if (!at) {
            return { error: [400, 400, '"data" needs "x" 1 to 4 and "y" 1 to 7'] };
        }
        if (game.status !== 'playing') {
            return { error: [400, 400, 'No game is running'] };
        }
        const tile = game.map[at.y - 1][at.x - 1];
        if (body.type === 'dig-up') {
            return this.dig(player.id, game, tile);
        }
        if (body.type === 'x-ray') {
            return this.xRay(player.id, game, tile);
        }
        return { error: [400, 400, '"type" must be "dig-up" or "x-ray"'] };
    }

    dig(userId, game, tile) {
        if (tile.status !== 'hidden') {
            return { error: [400, 400, 'The tile is dug already'] };
        }
        if (game.shovel.amount > 0) {
            game.shovel.amount -= 1;
        } else if (game.shovelAmount > 0) {
            game.shovelAmount -= 1;
        } else {
            return { error: [400, 400, 'No shovel left'] };
        }
        this.digTile(userId, userId, game, tile);
        this.send(userId, [{ userData: this.userData(game), gameUserData: { shovel: game.shovel } }]);
        if (!game.botDug) {
            game.botDug = true;
            this.later(BOT_DIG_MS, () => this.botDig(userId, game));
        }
        return { result: true };
    }

    digTile(userId, diggerId, game, tile) {
        tile.status = 'dig';
        tile.userId = diggerId;
        this.send(userId, [{ gameData: this.gameData(game) }]);
        this.later(DIG_MS, () => {
            if (this.state.dinoDigger?.get(userId) !== game) {
                return;
            }
            tile.status = 'open';
            if (diggerId === userId) {
                game.stats.digUps += 1;
                game.stats[tile.shape === '' ? 'digUpFail' : 'digUpHits'] += 1;
            }
            this.send(userId, [{ gameData: this.gameData(game) }]);
        });
    }

    botDig(userId, game) {
        if (this.state.dinoDigger?.get(userId) !== game || game.status !== 'playing') {
            return;
        }
        const tile = game.map.flat().reverse().find((t) => t.status === 'hidden' && t.shape === '');
        if (tile) {
            this.digTile(userId, this.bot(), game, tile);
        }
    }

    // The other digger: a player of the emulator, so "users/avatar-data/get" names it.
    bot() {
        this.state.dinoDiggerBot ??= createPlayer(this.state, { name: 'Digger Dana', avatar: '/avatars/default/5.png' }).id;
        return this.state.dinoDiggerBot;
    }

    xRay(userId, game, centre) {
        if (game.xRayAmount <= 0) {
            return { error: [400, 400, 'No detector left'] };
        }
        game.xRayAmount -= 1;
        const tiles = game.map.flat()
            .filter((t) => Math.abs(t.x - centre.x) <= 1 && Math.abs(t.y - centre.y) <= 1)
            .map((t) => ({ x: t.x, y: t.y, status: t.status, shape: t.status === 'hidden' ? t.shape : '', part: t.status === 'hidden' ? t.part : '', center: t === centre }));
        game.xRay = { tiles, stage: game.stage };
        this.send(userId, [{ userData: this.userData(game), gameUserData: { xRay: game.xRay } }]);
        return { result: true };
    }

    buy(player, body) {
        const game = this.gameOf(player.id);
        const offer = SHOP.find((o) => o.id === body.type);
        if (!offer) {
            return { error: [400, 400, `Unknown offer ${JSON.stringify(body.type)}`] };
        }
        if (body.price !== offer.price) {
            return { error: [400, 400, `"price" must be the offer's price ${offer.price}`] };
        }
        if (player.jokers < offer.price) {
            return { error: [400, 400, 'Not enough jokers'] };
        }
        player.jokers -= offer.price;
        if (offer.type === 'dino-digger-shovel') {
            game.shovelAmount += offer.amount;
        } else {
            game.xRayAmount += offer.amount;
        }
        this.send(player.id, [{ userData: this.userData(game) }]);
        return { result: { jokers: player.jokers } };
    }

    // POST /__sim/dinodigger {"userId", "end": true}.
    control(body) {
        if (typeof body.userId !== 'string' || body.userId === '') {
            throw new Error('"userId" (a non-empty text) is required');
        }
        if (body.end !== true) {
            throw new Error('"end": true is the one control');
        }
        const game = this.gameOf(body.userId);
        game.status = 'game-quit';
        game.lastGame = lastGameOf(game);
        return { delivered: this.send(body.userId, [{ status: 'game-quit', lastGame: game.lastGame }]) };
    }

    // The user's connections ("all": true: every one) closed by the server; the number closed.
    disconnect(request) {
        let closed = 0;
        for (const socket of [...this.clients]) {
            if (request.all === true || socket.handshake.query.userId === request.userId) {
                socket.disconnect(true);
                closed += 1;
            }
        }
        return closed;
    }

    reset() {
        for (const timer of this.timers) {
            clearTimeout(timer);
        }
        this.timers.clear();
    }

    close() {
        this.reset();
        return new Promise((resolve) => this.io.close(() => resolve()));
    }
}

function safeParse(text) {
    try {
        return JSON.parse(text);
    } catch {
        return null;
    }
}

module.exports = { DinoDigger, dinoDiggerEvent, PATH, SHOP, SHAPES, LAST_REWARDS, NOT_MSGPACK, INTEGER_KEY_MAP };
