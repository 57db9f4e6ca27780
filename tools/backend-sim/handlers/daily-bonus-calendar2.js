'use strict';

// The daily bonus calendar's calls, every path under "daily-bonus-calendar2/user/"
// (lib/dailyBonusCalendar.js): the tree, or the bought talent, under "daily-bonus-calendar";
// a refused purchase is error 400.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const dbc = require('../lib/dailyBonusCalendar');

const PREFIX = '/daily-bonus-calendar2/user/';
const PATHS = [
    'initial',
    'day-reward/collect',
    'day-plus-reward/collect',
    'raffle/ticket/buy',
    'secondary/collect',
    'joker/exchange',
    'booster/buy',
    'talent/buy/dbc-currency',
    'talent/buy/joker',
];

module.exports = {
    paths: PATHS.map((p) => PREFIX + p),
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const result = dbc.call(ctx.state, player, ctx.path.slice(PREFIX.length), body);
        if (result.error) {
            return fail(400, result.error.code, result.error.message);
        }
        return answer({ 'daily-bonus-calendar': result.answer });
    },
};
