'use strict';

// The wall event's "thewall/data", "thewall/play" {"positions"}, "thewall/setRiskBet"
// {"betStep", "betAmount"} and "thewall/playRiskMode" {"positions"} (lib/wall.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const wall = require('../lib/wall');

module.exports = {
    paths: ['thewall/data', 'thewall/play', 'thewall/setRiskBet', 'thewall/playRiskMode'],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        let result;
        if (ctx.path.endsWith('thewall/data')) {
            result = wall.data(player);
        } else if (ctx.path.endsWith('thewall/play')) {
            result = wall.play(ctx.sockets, player, body);
        } else if (ctx.path.endsWith('thewall/setRiskBet')) {
            result = wall.setRiskBet(player, body);
        } else {
            result = wall.playRisk(ctx.sockets, player, body);
        }
        return result.error ? fail(...result.error) : answer(result);
    },
};
