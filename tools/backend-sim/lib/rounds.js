'use strict';

// Slot rounds of open game sessions, as a game page would play them: each round pushes
// "suite_user_payload" to the session's player with the round's bet, its win, the wallet and
// the game's rudevav amounts (raised by a tenth of the bet), and spends one joker-rudevav spin
// while the player has any for the game (then pushing "suite_user_jokerRudevav" too); with the
// player's extra bet on, a round of an extra-bet game also pushes "_user_extra-bets"
// (lib/extraBets.js); one jumbo-rudevav spin is spent like a joker one
// ("suite_user_jumbo-rudevav"); every active booster of the player loses one spin
// ("booster-spin-decrease" of "suite_user_user-boosters", lib/boosters.js); the player's
// piggy bank fills and is pushed ("_user_piggy-bank", lib/piggyBank.js); once the player has
// asked for the win-target ladder, it climbs or is pushed climb-down progress
// (lib/biggestWinner.js); a player of the suitcase event collects one suitcase (lib/suitcase.js).
// (lib/biggestWinner.js); a wall player's progress towards the next bug rises (lib/wall.js);
// a penthouse player's floor counts the spin and its win (lib/penthouse.js).
//
//   POST /__sim/round {"userId"?, "token"?, "bet"?, "win"?}
//
// The session is the one of the token, else the newest of the user, else the newest of all.
// The bet defaults to the session's, the win to four times the bet every third round of the
// session and 0 otherwise. --rounds-every-ms plays a round of every player's newest session
// at that interval. Every few rounds a session's player gets a drop (lib/dropSlot.js).

const { GAMES, amountOf, raiseRudevav, store: gamesStore } = require('./games');
const players = require('./players');
const jokers = require('./jokerRudevavs');
const extraBets = require('./extraBets');
const dropSlot = require('./dropSlot');
const jumbos = require('./jumboRudevavs');
const boosters = require('./boosters');
const piggyBank = require('./piggyBank');
const biggestWinner = require('./biggestWinner');
const album = require('./album');
const journey = require('./journey');
const taskChest = require('./taskChest');
const suitcase = require('./suitcase');
const diceBoard = require('./diceBoard');
const wall = require('./wall');
const bingo = require('./bingo');
const penthouse = require('./penthouse');

function isAmount(value) {
    return Number.isSafeInteger(value) && value >= 0;
}

function findSession(state, request) {
    const sessions = [...gamesStore(state).sessions.entries()];
    if (request.token !== undefined) {
        const session = gamesStore(state).sessions.get(request.token);
        return session ? { token: request.token, session } : null;
    }
    for (let i = sessions.length - 1; i >= 0; --i) {
        const [token, session] = sessions[i];
        if (request.userId === undefined || session.userId === request.userId) {
            return { token, session };
        }
    }
    return null;
}

async function playRound(state, sockets, request = {}) {
    for (const key of ['bet', 'win']) {
        if (request[key] !== undefined && !isAmount(request[key])) {
            throw new Error(`"${key}" must be a whole number of 0 or more`);
        }
    }
    for (const key of ['userId', 'token']) {
        if (request[key] !== undefined && (typeof request[key] !== 'string' || request[key] === '')) {
            throw new Error(`"${key}" must be a non-empty text`);
        }
    }
    const found = findSession(state, request);
    if (!found) {
        throw new Error('no open game session');
    }
    const { session } = found;
    const game = GAMES.find((g) => g.id === session.gameId);
    const player = players.store(state).users.get(session.userId);
    if (!game || !player) {
        throw new Error('the session names no game or player');
    }
    session.rounds = (session.rounds ?? 0) + 1;
    const bet = request.bet ?? session.bet;
    const win = request.win ?? (session.rounds % 3 === 0 ? bet * 4 : 0);
    player.chips = Math.max(0, player.chips - bet + win);
    const extraBet = extraBets.roundOutcome(state, player, game, session.rounds);
    for (const slug of game.rudevavs) {
        raiseRudevav(state, slug, Math.max(1, Math.floor(bet / 10)));
    }
    const rudevavs = game.rudevavs.map((slug) => ({ slug, amount: amountOf(state, slug) }));
    const message = {
        s: 'suite',
        target: 'user',
        type: 'payload',
        payload: {
            user: {
                wallet: { chips: player.chips, real: 0 },
                level: player.level,
                levelProgress: player.levelProgress,
                rudevavJoker: player.jokers,
                rudevavData: { rudevavs },
            },
            round: { betAmount: bet },
            winAmount: win,
        },
    };
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    const spent = jokers.spend(state, player.id, game.slug);
    if (spent) {
        await jokers.push(sockets, player.id, spent);
    }
    const jumboSpent = jumbos.spend(state, player.id, game.slug);
    if (jumboSpent) {
        await jumbos.push(state, player.id, jumboSpent);
    }
    await extraBets.push(sockets, player.id, extraBet);
    await boosters.pushSpent(sockets, player, boosters.spendRound(player));
    await piggyBank.afterRound(sockets, player);
    await biggestWinner.afterRound(sockets, player);
    await album.afterRound(state, sockets, player, session);
    await journey.afterRound(sockets, player, game.slug, win);
    await taskChest.afterRound(state, sockets, player, game.slug);
    await suitcase.afterRound(sockets, player);
    await diceBoard.afterRound(sockets, player);
    await wall.afterRound(sockets, player);
    await bingo.afterRound(sockets, player);
    await penthouse.afterRound(sockets, player, win);
    const dropped = await dropSlot.afterRound(state, sockets, session);
    return {
        delivered,
        game: game.slug,
        bet,
        win,
        rudevavs,
        jokerSpinsLeft: spent ? spent.remaining_spins : null,
        extraBet: extraBet ? extraBet.event : null,
        drop: dropped ? dropped.drop : null,
        jumboSpinsLeft: jumboSpent ? jumboSpent.remaining_spins : null,
    };
}

// A round of each player's newest session every `ms`; stop() ends it.
function repeatRounds(sim, ms) {
    const timer = setInterval(() => {
        const newest = new Map();
        for (const session of gamesStore(sim.state).sessions.values()) {
            newest.set(session.userId, session);
        }
        for (const userId of newest.keys()) {
            playRound(sim.state, sim.sockets, { userId }).catch(() => {});
        }
    }, ms);
    timer.unref();
    return { stop: () => clearInterval(timer) };
}

// A drop of the session's game and bet for its player (POST /__sim/drop, same session rules).
async function dropNow(state, sockets, request = {}) {
    const found = findSession(state, request);
    if (!found) {
        throw new Error('no open game session');
    }
    const { session } = found;
    const game = GAMES.find((g) => g.id === session.gameId);
    return dropSlot.dropFor(state, sockets, session.userId, { slot: game?.slug, bet: session.bet });
}

module.exports = { playRound, repeatRounds, dropNow };
