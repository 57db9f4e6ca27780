'use strict';

// The prize tool's "prizetool/open", "prizetool/chips" and "prizetool/update" (lib/prizeTool.js).

const { playerOf } = require('../lib/players');
const prizeTool = require('../lib/prizeTool');

module.exports = {
    paths: ['prizetool/open', 'prizetool/chips', 'prizetool/update'],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        return prizeTool.handle(player, ctx.path.replace(/^\//, ''), body);
    },
};
