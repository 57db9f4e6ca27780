'use strict';

// Whether a live competition event is shown, and the slot race's flag ladder: three levels, the
// first collectable, the second collected, the third still to reach.

const { answer } = require('../lib/envelope');
const { playerOf } = require('../lib/players');

const LEVELS = Object.freeze([
    { Level: 1, Flags: 3, State: 'reward-collectable', Reward: { Type: 'chips', Amount: '50000' } },
    { Level: 2, Flags: 6, State: 'reward-collected', Reward: { Type: 'jokers', Amount: '2' } },
    { Level: 3, Flags: 10, State: 'reward-locked', Reward: { Type: 'chips', Amount: '250000' } },
]);

module.exports = {
    path: 'competitions2/initial',
    handle(ctx) {
        const { error } = playerOf(ctx.state, ctx.json || {});
        if (error) {
            return error;
        }
        return answer({ Visible: true, Config: { Rewards: LEVELS, AdditionalRewards: [], TrackedOnlyGui: false } });
    },
};
