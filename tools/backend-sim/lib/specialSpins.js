'use strict';

// The free and special spins of each player: grants of spins in one game, keyed by id. A new
// player holds 5 free spins in "free-falls" and 3 special spins in "book-of-vantaro".
//
// "freespins/get" answers {"freespins": {<id>: grant}}. POST /__sim/freespins {"userId"?,
// "gameSlug", "variant" ("spins" or "special-spins"), "amount"} books a grant and pushes it as
// "suite_user_freespins-booked" ({"payload": {<id>: grant}}); {"reload": true} pushes
// "suite_user_freespins-reload" instead, after which the client asks "freespins/get" again.

const players = require('./players');

function grant(id, gameSlug, variant, amount) {
    return { _id: id, variant, type: 'booking', value: gameSlug, amount, betAmount: 50000, expiresAt: null };
}

function grantsOf(player) {
    if (!player.freespins) {
        player.freespins = {
            'fs-1': grant('fs-1', 'free-falls', 'spins', 5),
            'fs-2': grant('fs-2', 'book-of-vantaro', 'special-spins', 3),
        };
        player.freespinsNext = 3;
    }
    return player.freespins;
}

function get(player) {
    return { freespins: grantsOf(player) };
}

async function control(state, sockets, request = {}) {
    const player = players.playerFor(state, request);
    const grants = grantsOf(player);
    if (request.reload === true) {
        const message = { s: 'suite', target: 'user', type: 'freespins-reload', payload: {} };
        const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
        return { delivered, userId: player.id, reload: true };
    }
    const { gameSlug, variant = 'spins', amount } = request;
    if (typeof gameSlug !== 'string' || !Number.isInteger(amount)) {
        throw new Error('"gameSlug" (text) and "amount" (integer) are needed');
    }
    const id = `fs-${player.freespinsNext++}`;
    const booked = grant(id, gameSlug, variant, amount);
    grants[id] = booked;
    const message = { s: 'suite', target: 'user', type: 'freespins-booked', payload: { [id]: booked } };
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return { delivered, userId: player.id, booked };
}

module.exports = { get, control };
