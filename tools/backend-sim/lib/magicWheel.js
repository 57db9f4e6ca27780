'use strict';

// The magic bonus wheel, one per player, kept on the player record: 20 field amounts, the
// field the next spin lands on and the instant from which it may be claimed. A new player's
// wheel is collectable at once. A claim ("bonus" {"type": "magicwheel", "doubleReward"}) pays
// the field with its loyalty extra (a quarter of the field), twice that with doubleReward,
// moves the winning field on by 7 and waits WAIT_SECONDS; "video/magicWheel" cuts the wait by
// REDUCE_SECONDS. POST /__sim/magic-wheel {"userId"?, "secondsUntil"} sets the wait.

const { now, playerFor, userBlock } = require('./players');

const FIELDS = [
    500, 1000, 2000, 2500, 3000, 5000, 1500, 7500, 10000, 4000,
    6000, 8000, 12000, 15000, 20000, 25000, 50000, 3500, 100000, 750,
];
const WAIT_SECONDS = 1200;
const REDUCE_SECONDS = 900;

function wheelOf(player) {
    if (!player.magicWheel) {
        player.magicWheel = { nextAt: 0, winnerField: 7, lastEarned: 0 };
    }
    return player.magicWheel;
}

function win(wheel) {
    const field = FIELDS[wheel.winnerField - 1];
    const loyalty = field / 4;
    return { field, loyalty, amount: field + loyalty };
}

function secondsLeft(wheel) {
    return Math.max(0, wheel.nextAt - now());
}

// The heartbeat's "magicWheelBonus".
function block(player) {
    const wheel = wheelOf(player);
    const { field, loyalty, amount } = win(wheel);
    return {
        amount,
        nextBook: secondsLeft(wheel),
        lastEarned: wheel.lastEarned,
        winnerField: wheel.winnerField,
        allFields: Object.fromEntries(FIELDS.map((value, i) => [String(i + 1), value])),
        detail: {
            bonusMagicwheel_amount: field,
            bonusMagicwheel_amount_loyalty: loyalty,
            bonusMagicwheel_amount_premium: 0,
            bonusMagicwheel_amount_premium_bonus: 0,
        },
    };
}

// {error} while the wheel waits or for another bonus type, else the claim's answer.
function claim(player, body) {
    if (body.type !== 'magicwheel') {
        return { error: `unknown bonus type ${JSON.stringify(body.type)}` };
    }
    const wheel = wheelOf(player);
    if (secondsLeft(wheel) > 0) {
        return { error: 'magic wheel not collectable yet' };
    }
    const earned = win(wheel).amount * (body.doubleReward === true ? 2 : 1);
    player.chips += earned;
    wheel.lastEarned = earned;
    wheel.nextAt = now() + WAIT_SECONDS;
    wheel.winnerField = ((wheel.winnerField - 1 + 7) % FIELDS.length) + 1;
    return { data: { magicwheelBonus: { amount: earned, nextBook: WAIT_SECONDS }, user: userBlock(player) } };
}

function reduce(player) {
    const wheel = wheelOf(player);
    wheel.nextAt = Math.max(now(), wheel.nextAt - REDUCE_SECONDS);
    return { magicwheelBonus: { amount: win(wheel).amount, nextBook: secondsLeft(wheel) } };
}

function control(state, request) {
    if (!Number.isInteger(request.secondsUntil) || request.secondsUntil < 0) {
        throw new Error('"secondsUntil" must be a whole number of seconds, 0 or more');
    }
    const player = playerFor(state, request);
    wheelOf(player).nextAt = now() + request.secondsUntil;
    return { userId: player.id, nextBook: request.secondsUntil };
}

module.exports = { FIELDS, WAIT_SECONDS, REDUCE_SECONDS, block, claim, reduce, control };
