'use strict';

// The piggy bank's four calls (lib/piggyBank.js).

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const piggyBank = require('../lib/piggyBank');

function outcome(result) {
    return result.error ? fail(result.error[0], result.error[0], result.error[1]) : answer(result);
}

module.exports = {
    paths: ['piggy-bank/get', 'piggy-bank/buy', 'piggy-bank/crack', 'piggy-bank/useItem'],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        switch (ctx.path.replace(/^\//, '')) {
            case 'piggy-bank/get':
                return answer(piggyBank.data(player));
            case 'piggy-bank/buy':
                return outcome(piggyBank.buy(ctx.state, player, body.stage));
            case 'piggy-bank/crack':
                return outcome(piggyBank.crack(player));
            default:
                return outcome(piggyBank.useItem(player, body.stage));
        }
    },
};
