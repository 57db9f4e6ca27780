'use strict';

// The community event's calls, every path under "community-event/event/"
// (lib/communityEvent.js): the event under "data", the reward statuses for a collect; a
// refused pay-in or collect is error 400. A pay-in that is taken pushes the calendar's balance.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const community = require('../lib/communityEvent');
const dbc = require('../lib/dailyBonusCalendar');

const PREFIX = '/community-event/event/';
const PATHS = ['get', 'participate', 'reward/collect'];

module.exports = {
    paths: PATHS.map((p) => PREFIX + p),
    async handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const result = community.call(ctx.state, player, ctx.path.slice(PREFIX.length), body);
        if (result.error) {
            return fail(400, result.error.code, result.error.message);
        }
        if (result.balanceChanged && ctx.sockets) {
            await dbc.pushCollectables(ctx.sockets, player, dbc.calendarOf(ctx.state, player));
        }
        return answer({ data: result.data });
    },
};
