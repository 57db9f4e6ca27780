'use strict';

// The dice board game's seven "board-game2/game/..." paths (lib/diceBoard.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const diceBoard = require('../lib/diceBoard');

module.exports = {
    paths: diceBoard.PATHS,
    handle(ctx) {
        const { player, error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        const result = diceBoard.handle(ctx.sockets, player, ctx.path);
        return result.error ? fail(...result.error) : answer({ Data: result.data });
    },
};
