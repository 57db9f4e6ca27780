'use strict';

// The plus calendar's calls, every path under "plus-calendar/calendar/" (lib/plusCalendar.js):
// the calendar under "data" for "get" and "unlock-all/buy", the booster's end for
// "booster/buy", nothing of their own for the collects and the stage purchase; a refused call
// is error 400.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const plusCalendar = require('../lib/plusCalendar');

const PREFIX = '/plus-calendar/calendar/';

module.exports = {
    paths: plusCalendar.PATHS.map((p) => PREFIX + p),
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const result = plusCalendar.call(ctx.state, player, ctx.path.slice(PREFIX.length), body);
        if (result.error) {
            return fail(400, result.error.code, result.error.message);
        }
        return answer(result.answer);
    },
};
