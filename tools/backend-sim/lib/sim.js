'use strict';

// The emulator: one HTTP server carrying the API handlers, the static trees, the control
// endpoints under /__sim/ and the Socket.IO server. Order for every request that is not a
// control call: log it, then a scripted answer for its path if one is queued, else the
// selected scenario's answer, else the built-in content endpoints, the CDN files made at
// start, the static trees or the API handler.

const http = require('node:http');
const path = require('node:path');

const achievements = require('./achievements');
const kalvo = require('./kalvo');
const worldCup = require('./worldCup');
const suitcase = require('./suitcase');
const fishNChips = require('./fishNChips');
const diceBoard = require('./diceBoard');
const wall = require('./wall');
const bingo = require('./bingo');
const penthouse = require('./penthouse');
const { buildCdnContent } = require('./cdnContent');
const { fillerGames } = require('./games');
const { endedSlugs } = require('./remoteTeasers');
const envelope = require('./envelope');
const clock = require('./clock');
const { expireOpenSessions, playerFor } = require('./players');
const { GarbageSocket } = require('./garbageSocket');
const { ActiveScenario, NAMES: SCENARIO_NAMES } = require('./scenarios');
const clubsControl = require('./clubsControl');
const album = require('./album');
const taskChest = require('./taskChest');
const mailboxControl = require('./mailboxControl');
const { Competitions } = require('./competitions');
const { DinoDigger } = require('./dinoDigger');

// The status a player's first digging game starts in, by scenario.
const DINO_DIGGER_OPENINGS = { 'dinodigger-idle': 'inactive', 'dinodigger-waiting': 'pending', 'dinodigger-ended': 'game-quit' };
const { Router } = require('./router');
const { playRound, repeatRounds, dropNow } = require('./rounds');
const dailyBonusCalendar = require('./dailyBonusCalendar');
const plusCalendar = require('./plusCalendar');
const communityEvent = require('./communityEvent');
const rudevavWheel = require('./rudevavWheel');
const magicWheel = require('./magicWheel');
const prizeTool = require('./prizeTool');
const scratchCard = require('./scratchCard');
const myRudevav = require('./myRudevav');
const journey = require('./journey');
const myRudevavLeague = require('./myRudevavLeague');
const biggestWinner = require('./biggestWinner');
const nativeOffers = require('./nativeOffers');
const loyalty = require('./loyalty');
const highroller = require('./highroller');
const specialSpins = require('./specialSpins');
const trophyShop = require('./trophyShop');
const fortuneWheel = require('./fortuneWheel');
const roadmap = require('./roadmap');
const { ScriptQueues } = require('./scripts');
const { serveStatic, serveBytes } = require('./staticFiles');
const { Sockets } = require('./sockets');
const { stopAll: stopAllSpinBots } = require('./spinBot');

const MAX_BODY_BYTES = 64 * 1024 * 1024;
const MAX_BYTES_ANSWER = 1024 * 1024 * 1024;
const BYTES_MODULUS = 251;
const REDIRECT_STATUSES = new Set([301, 302, 303, 307, 308]);

class BodyTooLarge extends Error {}

function readBody(req) {
    return new Promise((resolve, reject) => {
        const chunks = [];
        let size = 0;
        // An oversized body is drained and dropped so the client still gets the 413.
        req.on('data', (chunk) => {
            size += chunk.length;
            if (size <= MAX_BODY_BYTES) {
                chunks.push(chunk);
            }
        });
        req.on('end', () => {
            if (size > MAX_BODY_BYTES) {
                reject(new BodyTooLarge(`request body over ${MAX_BODY_BYTES} bytes`));
            } else {
                resolve(Buffer.concat(chunks).toString('utf8'));
            }
        });
        req.on('error', reject);
    });
}

// A game page's query carries its session token: the log shows it masked like the client does.
function maskedUrl(url) {
    return url.replace(/([?&](?:token|sessionId|session|code|code_challenge)=)[^&#]*/gi, '$1******');
}

function parseJson(text) {
    if (text.length === 0) {
        return null;
    }
    try {
        return JSON.parse(text);
    } catch {
        return null;
    }
}

function sendJson(res, httpStatus, value, extraHeaders = {}) {
    sendRaw(res, httpStatus, JSON.stringify(value), extraHeaders);
}

function sendRaw(res, httpStatus, text, extraHeaders = {}) {
    const body = Buffer.from(text, 'utf8');
    const headers = { 'content-type': 'application/json; charset=utf-8' };
    for (const [name, value] of Object.entries(extraHeaders)) {
        headers[name.toLowerCase()] = value;
    }
    headers['content-length'] = body.length;
    res.writeHead(httpStatus, headers);
    res.end(res.req.method === 'HEAD' ? undefined : body);
}

function sendReply(res, reply) {
    if (reply instanceof envelope.Reply) {
        if (typeof reply.body === 'string') {
            sendRaw(res, reply.httpStatus, reply.body, reply.headers);
        } else {
            sendJson(res, reply.httpStatus, reply.body, reply.headers);
        }
        return;
    }
    sendJson(res, 200, reply === undefined ? null : reply);
}

function delay(ms) {
    return ms > 0 ? new Promise((resolve) => setTimeout(resolve, ms)) : Promise.resolve();
}

// Deterministic content for /__sim/bytes: the byte at offset i is i mod 251.
const PATTERN_CHUNK = 64 * 1024;
const PATTERN = Buffer.alloc(PATTERN_CHUNK + BYTES_MODULUS, 0);
for (let i = 0; i < PATTERN.length; ++i) {
    PATTERN[i] = i % BYTES_MODULUS;
}

const BLANKS = Buffer.alloc(PATTERN_CHUNK, 0x20);

// Writes n bytes of `source(offset, length)`, waiting for the peer; returns the bytes handed
// to the socket before the peer went away (all n when it stayed).
async function writeChunks(res, n, source) {
    for (let offset = 0; offset < n; ) {
        const length = Math.min(PATTERN_CHUNK, n - offset);
        const chunk = source(offset, length);
        offset += length;
        if (!res.write(chunk)) {
            await new Promise((resolve) => {
                const done = () => {
                    res.off('drain', done);
                    res.off('close', done);
                    resolve();
                };
                res.once('drain', done);
                res.once('close', done);
            });
            if (res.destroyed) {
                return offset;
            }
        }
    }
    res.end();
    return n;
}

function writeBytes(res, n) {
    return writeChunks(res, n, (offset, length) => {
        const start = offset % BYTES_MODULUS;
        return PATTERN.subarray(start, start + length);
    });
}

// The scripted body, then blanks up to padBytes in all, chunked: still JSON when the body is.
async function writePadded(res, entry, logEntry) {
    const headers = { 'content-type': 'application/json; charset=utf-8' };
    for (const [name, value] of Object.entries(entry.headers)) {
        headers[name.toLowerCase()] = value;
    }
    res.writeHead(entry.httpStatus, headers);
    const body = Buffer.from(entry.rawBody, 'utf8');
    res.write(body);
    const padding = Math.max(0, entry.padBytes - body.length);
    const sent = await writeChunks(res, padding, (offset, length) => BLANKS.subarray(0, length));
    if (logEntry) {
        logEntry.answeredBytes = body.length + sent;
    }
}

// The scripted body at its drip rate, one share every 100 ms; stops when the peer goes.
async function writeDripping(res, entry) {
    const headers = { 'content-type': 'application/json; charset=utf-8' };
    for (const [name, value] of Object.entries(entry.headers)) {
        headers[name.toLowerCase()] = value;
    }
    const body = Buffer.from(entry.rawBody, 'utf8');
    headers['content-length'] = String(body.length);
    res.writeHead(entry.httpStatus, headers);
    const share = Math.max(1, Math.round(entry.dripBytesPerSecond / 10));
    for (let offset = 0; offset < body.length && !res.destroyed; offset += share) {
        res.write(body.subarray(offset, offset + share));
        await delay(100);
    }
    res.end();
}

class Sim {
    constructor(options) {
        this.options = options;
        clock.install();
        clock.setSpeed(options.clockSpeed ?? 1, options.clockOriginMs ?? Date.now());
        clock.setOffsetSeconds(options.clockOffsetSeconds ?? 0);
        this.requestLog = [];
        this.scripts = new ScriptQueues();
        this.state = {};
        // A longer catalogue (--games N) for the lobby's scaling runs; its artwork is in the CDN.
        this.fillerGames = fillerGames(options.games ?? 0);
        this.cdn = buildCdnContent(this.fillerGames);
        this.cdnBuilt = new Date();
        this.startScenario = options.scenario ?? 'default';
        this.selectScenario(this.startScenario);
        this.router = new Router();
        this.router.loadDirectory(path.join(__dirname, '..', 'handlers'));
        this.server = http.createServer((req, res) => {
            this.handle(req, res).catch((err) => this.internalError(res, err));
        });
        this.server.keepAliveTimeout = 5000;
        this.sockets = new Sockets(this.server, options);
        this.competitions = new Competitions(this.server, {
            sockets: this.sockets,
            state: this.state,
            garbage: () => this.scenario.competition === 'garbage',
            pingInterval: options.pingInterval,
            pingTimeout: options.pingTimeout,
        });
        this.dinoDigger = new DinoDigger(this.server, {
            sockets: this.sockets,
            state: this.state,
            garbage: () => this.scenario.name === 'dinodigger-garbage',
            opening: () => DINO_DIGGER_OPENINGS[this.scenario.name] ?? 'playing',
            pingInterval: options.pingInterval,
            pingTimeout: options.pingTimeout,
        });
        this.garbageSocket = new GarbageSocket();
        this.control = {
            'GET /__sim/log': () => this.requestLog,
            'GET /__sim/socketlog': () => this.sockets.log,
            'GET /__sim/clients': () => this.sockets.clients(),
            'GET /__sim/script': () => envelope.ok(this.scripts.pending()),
            'POST /__sim/script': (json) => envelope.ok({ queued: this.scripts.add(json) }),
            'GET /__sim/scenario': () => envelope.ok({ ...this.scenario.describe(), known: SCENARIO_NAMES }),
            'POST /__sim/scenario': (json) => {
                this.selectScenario(json?.name);
                return envelope.ok(this.scenario.describe());
            },
            'POST /__sim/reset': () => {
                this.reset();
                return envelope.ok(true);
            },
            'POST /__sim/clock': (json) => {
                clock.setOffsetSeconds(json?.offsetSeconds);
                return envelope.ok({ offsetSeconds: clock.offsetSeconds() });
            },
            'POST /__sim/push': async (json) => envelope.ok(await this.sockets.push(json ?? {})),
            'POST /__sim/disconnect': async (json) => {
                const { disconnected } = await this.sockets.disconnect(json ?? {});
                return envelope.ok({ disconnected: disconnected + this.competitions.disconnect(json ?? {}) + this.dinoDigger.disconnect(json ?? {}) });
            },
            'POST /__sim/stream': async (json) => envelope.ok(await this.sockets.stream(json ?? {})),
            'POST /__sim/events': (json) => {
                this.state.endedEvents = endedSlugs(json);
                return envelope.ok({ ended: this.state.endedEvents });
            },
            'POST /__sim/round': async (json) => envelope.ok(await playRound(this.state, this.sockets, json ?? {})),
            'POST /__sim/rudevav-win': async (json) => envelope.ok(await rudevavWheel.win(this.state, this.sockets, json ?? {})),
            'POST /__sim/rudevav-broadcast': async (json) => envelope.ok(await rudevavWheel.broadcast(this.state, this.sockets, json ?? {})),
            'POST /__sim/journey': async (json) => envelope.ok(await journey.control(this.state, this.sockets, json ?? {})),
            'POST /__sim/my-rudevav': async (json) => envelope.ok(await myRudevav.control(this.state, this.sockets, json ?? {})),
            'POST /__sim/my-rudevav-league': async (json) => envelope.ok(await myRudevavLeague.control(this.state, this.sockets, json ?? {})),
            'POST /__sim/biggest-winner': async (json) => envelope.ok(await biggestWinner.control(this.state, this.sockets, json ?? {})),
            'POST /__sim/my-rudevav-broadcast': async (json) => envelope.ok(await myRudevav.broadcast(this.state, this.sockets, json ?? {})),
            'POST /__sim/dbc-currency': async (json) =>
                envelope.ok(await dailyBonusCalendar.addCurrency(this.state, this.sockets, playerFor(this.state, json ?? {}), json ?? {})),
            'POST /__sim/dbc-variant': (json) => envelope.ok(dailyBonusCalendar.setVariant(playerFor(this.state, json ?? {}), json ?? {})),
            'POST /__sim/community': async (json) => envelope.ok(await communityEvent.control(this.state, this.sockets, json ?? {})),
            'POST /__sim/plus-calendar': async (json) =>
                envelope.ok(await plusCalendar.control(this.state, this.sockets, playerFor(this.state, json ?? {}), json ?? {})),
            'POST /__sim/drop': async (json) => envelope.ok(await dropNow(this.state, this.sockets, json ?? {})),
            'POST /__sim/achievement': async (json) => envelope.ok(await achievements.push(this.state, this.sockets, json ?? {})),
            'POST /__sim/magic-wheel': (json) => envelope.ok(magicWheel.control(this.state, json ?? {})),
            'POST /__sim/prize': async (json) => envelope.ok(await prizeTool.give(this.state, this.sockets, json ?? {})),
            'POST /__sim/scratch-card': (json) => envelope.ok(scratchCard.control(this.state, json ?? {})),
            'POST /__sim/kalvo': (json) => envelope.ok(kalvo.control(this.state, json ?? {})),
            'POST /__sim/album': async (json) => envelope.ok(await album.control(this.state, this.sockets, json ?? {})),
            'POST /__sim/task-chest': async (json) => envelope.ok(await taskChest.control(this.state, this.sockets, json ?? {})),
            'POST /__sim/clubs': async (json) => envelope.ok(await clubsControl.control(this.state, this.sockets, json ?? {})),
            'POST /__sim/mailbox': async (json) => envelope.ok(await mailboxControl.control(this.state, this.sockets, json ?? {})),
            'POST /__sim/competition': (json) => envelope.ok(this.competitions.push(json ?? {})),
            'POST /__sim/competition/config': (json) => envelope.ok(this.competitions.configure(json ?? {})),
            'POST /__sim/offer': async (json) => envelope.ok(await nativeOffers.pushOffer(this.state, this.sockets, json ?? {})),
            'POST /__sim/bailout': async (json) => envelope.ok(await nativeOffers.pushBailout(this.state, this.sockets, json ?? {})),
            'POST /__sim/highroller': (json) => envelope.ok(highroller.control(playerFor(this.state, json ?? {}), json ?? {})),
            'POST /__sim/loyalty-level': async (json) => envelope.ok(await loyalty.setLevel(this.state, this.sockets, json ?? {})),
            'POST /__sim/freespins': async (json) => envelope.ok(await specialSpins.control(this.state, this.sockets, json ?? {})),
            'POST /__sim/trophies': async (json) => envelope.ok(await trophyShop.credit(this.state, this.sockets, json ?? {}, achievements.wallet)),
            'POST /__sim/fortune-wheel': async (json) => envelope.ok(await fortuneWheel.control(this.state, this.sockets, json ?? {})),
            'POST /__sim/suitcase': async (json) => envelope.ok(await suitcase.control(this.sockets, playerFor(this.state, json ?? {}), json ?? {})),
            'POST /__sim/fishing': (json) => envelope.ok(fishNChips.control(playerFor(this.state, json ?? {}), json ?? {})),
            'POST /__sim/world-cup': async (json) => envelope.ok(await worldCup.settle(this.sockets, playerFor(this.state, json ?? {}), json ?? {})),
            'POST /__sim/dice-board': async (json) => envelope.ok(await diceBoard.control(this.sockets, playerFor(this.state, json ?? {}), json ?? {})),
            'POST /__sim/wall': async (json) => envelope.ok(await wall.control(this.sockets, playerFor(this.state, json ?? {}), json ?? {})),
            'POST /__sim/bingo': async (json) => envelope.ok(await bingo.control(this.sockets, playerFor(this.state, json ?? {}), json ?? {})),
            'POST /__sim/penthouse': async (json) => envelope.ok(await penthouse.control(this.sockets, playerFor(this.state, json ?? {}), json ?? {})),
            'POST /__sim/dinodigger': (json) => envelope.ok(this.dinoDigger.control(json ?? {})),
            'POST /__sim/level-up': async (json) => envelope.ok(await roadmap.levelUp(this.state, this.sockets, json ?? {})),
        };
        this.sockets.onConnect = (userId) => this.pushOnConnect(userId);
        this.rounds = options.roundsEveryMs ? repeatRounds(this, options.roundsEveryMs) : null;
    }

    reset() {
        clock.setOffsetSeconds(this.options.clockOffsetSeconds ?? 0);
        this.requestLog = [];
        this.scripts.clear();
        this.sockets.clear();
        this.competitions.reset();
        this.dinoDigger.reset();
        for (const key of Object.keys(this.state)) {
            delete this.state[key];
        }
        this.selectScenario(this.startScenario);
    }

    // Throws for an unknown name and leaves the current scenario in place.
    selectScenario(name) {
        const scenario = new ActiveScenario(name);
        this.scenario = scenario;
        this.scenarioRounds?.stop();
        this.scenarioRounds = scenario.roundsEveryMs && !this.options.roundsEveryMs ? repeatRounds(this, scenario.roundsEveryMs) : null;
        if (scenario.endedEvents) {
            this.state.endedEvents = [...scenario.endedEvents];
        }
        if (scenario.session === 'deleted' || scenario.session === 'banned') {
            this.state.accountRefusal = scenario.session;
        } else {
            delete this.state.accountRefusal;
        }
        if (scenario.session === 'expire-open') {
            expireOpenSessions(this.state);
        }
        if (scenario.player) {
            this.state.playerFields = scenario.player;
        } else {
            delete this.state.playerFields;
        }
        if (scenario.players) {
            this.state.newPlayers = scenario.players;
        } else {
            delete this.state.newPlayers;
        }
        this.state.fillerGames = this.fillerGames;
        if (scenario.games) {
            this.state.extraGames = scenario.games;
        } else {
            delete this.state.extraGames;
        }
        if (scenario.cdn) {
            this.state.cdnOverride = scenario.cdn;
        } else {
            delete this.state.cdnOverride;
        }
    }

    // The scenario's push some time after a player's socket connected.
    pushOnConnect(userId) {
        const push = this.scenario.pushOnConnect;
        if (!push) {
            return null;
        }
        const pushClubs = async () => {
            for (const event of push.clubs) {
                await clubsControl.control(this.state, this.sockets, { userId, ...event });
            }
        };
        const send = push.clubs
            ? pushClubs
            : push.wall
              ? () => wall.control(this.sockets, playerFor(this.state, { userId }), {})
              : push.offer
              ? () => nativeOffers.pushOffer(this.state, this.sockets, { userId, template: push.offer })
              : () => nativeOffers.pushBailout(this.state, this.sockets, { userId, step: push.bailout });
        return setTimeout(() => send().catch((err) => process.stderr.write(`backend-sim: ${err.message}\n`)), push.delayMs).unref();
    }

    loadScript(json) {
        this.scripts.add(json);
    }

    listen(port, host) {
        return new Promise((resolve, reject) => {
            this.server.once('error', reject);
            this.server.listen(port, host, () => {
                this.server.off('error', reject);
                resolve(this.server.address());
            });
        }).then(async (address) => {
            await this.garbageSocket.listen(address.address);
            return address;
        });
    }

    async close() {
        this.rounds?.stop();
        this.scenarioRounds?.stop();
        stopAllSpinBots();
        fishNChips.stopAll();
        const closing = [this.sockets.close(), this.competitions.close(), this.dinoDigger.close()];
        this.server.closeAllConnections();
        await Promise.all([...closing, this.garbageSocket.close()]);
    }

    internalError(res, err) {
        process.stderr.write(`backend-sim: internal error: ${err.stack ?? err}\n`);
        if (!res.headersSent && !res.destroyed) {
            sendJson(res, 500, envelope.fail(500, 500, `Internal error: ${err.message}`));
        } else {
            res.destroy();
        }
    }

    async handle(req, res) {
        const url = new URL(req.url, 'http://sim.invalid');
        const urlPath = url.pathname;
        let body;
        try {
            body = await readBody(req);
        } catch (err) {
            if (err instanceof BodyTooLarge) {
                sendJson(res, 413, envelope.fail(413, 413, err.message));
            }
            return;
        }
        const json = parseJson(body);
        if (this.options.verbose) {
            // One line per exchange once it is answered, so that it names the status.
            const started = Date.now();
            let logged = false;
            const line = (answer) => {
                if (!logged) {
                    logged = true;
                    process.stderr.write(
                        `backend-sim: ${req.method} ${maskedUrl(req.url)} -> ${answer} ` +
                            `(${body.length} bytes in, ${Date.now() - started} ms)\n`,
                    );
                }
            };
            // A kept-alive connection closes long after the answer: log when it is sent.
            res.on('finish', () => line(`${res.statusCode}`));
            res.on('close', () => line('no answer'));
        }

        const control = this.control[`${req.method} ${urlPath}`];
        if (control) {
            await this.handleControl(res, control, body, json);
            return;
        }
        if (Object.keys(this.control).some((key) => key.endsWith(` ${urlPath}`))) {
            sendJson(res, 405, envelope.fail(405, 405, `Method ${req.method} not allowed on ${urlPath}`));
            return;
        }

        this.requestLog.push({
            method: req.method,
            path: urlPath,
            query: Object.fromEntries(url.searchParams),
            headers: { ...req.headers },
            body,
            json,
            time: Date.now(),
        });

        const scripted = this.scripts.take(urlPath) ?? this.scenario.take(urlPath);
        if (scripted && scripted.handle) {
            await this.runHandler(req, urlPath, url, body, json);
            await this.answerScripted(req, res, scripted, this.requestLog[this.requestLog.length - 1]);
            return;
        }
        if (scripted) {
            await this.answerScripted(req, res, scripted, this.requestLog[this.requestLog.length - 1]);
            return;
        }
        if (urlPath.startsWith('/kalvo/')) {
            const answer = kalvo.answer(this.state, req.method, urlPath, Object.fromEntries(url.searchParams),
                req.headers, body, this.scenario.kalvo === 'refused');
            if (answer) {
                sendRaw(res, answer.httpStatus, answer.body, answer.headers);
                return;
            }
        }
        if (urlPath === '/__sim/redirect') {
            this.answerRedirect(req, res, url.searchParams);
            return;
        }
        if (urlPath === '/__sim/bytes') {
            await this.answerBytes(req, res, url.searchParams);
            return;
        }
        const made = this.cdn.files.get(urlPath);
        if (made) {
            serveBytes(req, res, urlPath, made, this.cdnBuilt);
            return;
        }
        if (urlPath.startsWith('/cdn/') || urlPath.startsWith('/static/')) {
            serveStatic(this.options.staticRoot, req, res, urlPath);
            return;
        }
        await this.answerApi(req, res, urlPath, url, body, json);
    }

    async handleControl(res, control, body, json) {
        if (body.length > 0 && json === null) {
            sendJson(res, 400, envelope.fail(400, 400, 'control body is not JSON'));
            return;
        }
        let result;
        try {
            result = await control(json);
        } catch (err) {
            sendJson(res, 400, envelope.fail(400, 400, err.message));
            return;
        }
        sendJson(res, 200, result);
    }

    async answerScripted(req, res, entry, logEntry) {
        await delay(entry.delayMs);
        if (entry.drop === 'close') {
            req.socket.end();
            return;
        }
        if (entry.drop === 'reset') {
            req.socket.resetAndDestroy();
            return;
        }
        if (entry.padBytes > 0) {
            await writePadded(res, entry, logEntry);
            return;
        }
        if (entry.dripBytesPerSecond > 0) {
            await writeDripping(res, entry);
            return;
        }
        sendRaw(res, entry.httpStatus, entry.rawBody, entry.headers);
    }

    answerRedirect(req, res, params) {
        const to = params.get('to') ?? '';
        const status = Number(params.get('status') ?? '302');
        const validTarget = (to.startsWith('/') && !to.startsWith('//')) || /^https?:\/\/[^\s]+$/.test(to);
        if (!validTarget || /[\r\n]/.test(to) || !REDIRECT_STATUSES.has(status)) {
            sendJson(res, 400, envelope.fail(400, 400, 'redirect needs "to" (a path or http URL) and a 3xx "status"'));
            return;
        }
        res.writeHead(status, { Location: to, 'Content-Length': 0 });
        res.end();
    }

    async answerBytes(req, res, params) {
        const text = params.get('n') ?? '';
        const n = Number(text);
        if (!/^\d+$/.test(text) || n > MAX_BYTES_ANSWER) {
            sendJson(res, 400, envelope.fail(400, 400, `"n" must be a whole number up to ${MAX_BYTES_ANSWER}`));
            return;
        }
        const headers = { 'Content-Type': 'application/octet-stream' };
        if (params.get('chunked') !== '1') {
            headers['Content-Length'] = n;
        }
        res.writeHead(200, headers);
        if (req.method === 'HEAD') {
            res.end();
            return;
        }
        await writeBytes(res, n);
    }

    // The handler of a scripted entry with "handle": its answer is thrown away.
    async runHandler(req, urlPath, url, body, json) {
        const handle = this.router.find(urlPath);
        if (handle === null || req.method !== 'POST' || json === null || typeof json !== 'object' || Array.isArray(json)) {
            return;
        }
        await handle(this.handlerContext(req, urlPath, url, body, json));
    }

    // What every API handler is given.
    handlerContext(req, urlPath, url, body, json) {
        return {
            method: req.method,
            path: urlPath,
            query: Object.fromEntries(url.searchParams),
            headers: req.headers,
            body,
            json,
            state: this.state,
            sockets: this.sockets,
            cdn: this.cdn,
            socketOverride: this.scenario.socket === 'garbage' ? this.garbageSocket.address() : null,
            gemRaceSocket: this.scenario.gemRace !== 'no-socket',
            duelWindowBroken: this.scenario.duelWindow === 'broken',
            dinoDigger: this.dinoDigger,
        };
    }

    async answerApi(req, res, urlPath, url, body, json) {
        const handle = this.router.find(urlPath);
        if (handle === null) {
            sendJson(res, 404, envelope.fail(404, 404, `Unknown path ${urlPath}`));
            return;
        }
        if (req.method !== 'POST') {
            sendJson(res, 405, envelope.fail(405, 405, `Method ${req.method} not allowed on ${urlPath}`), { Allow: 'POST' });
            return;
        }
        if (json === null || typeof json !== 'object' || Array.isArray(json)) {
            sendJson(res, 400, envelope.fail(400, 400, 'Request body is not a JSON object'));
            return;
        }
        const reply = await handle(this.handlerContext(req, urlPath, url, body, json));
        sendReply(res, reply);
    }
}

module.exports = { Sim, BYTES_MODULUS };
