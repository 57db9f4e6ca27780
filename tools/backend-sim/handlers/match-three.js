'use strict';

// The scratch card's "match-three/" calls and its two shops (lib/scratchCard.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const scratchCard = require('../lib/scratchCard');

module.exports = {
    paths: ['match-three/get', 'match-three/reveal', 'match-three/collect', 'match-three-sale/get', 'match-three-sale/buy', 'match-three-deluxe/get', 'match-three-deluxe/buy'],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const result = scratchCard.handle(player, ctx.path.replace(/^\//, ''), body);
        return result.error ? fail(400, 400, result.error) : answer(result.data);
    },
};
