'use strict';

// The card album's 16 calls (lib/album.js keeps each player's album). An unknown book, pack,
// chapter or price answers API error 400; a quick win's draw and collect also push
// "quickwin-update".

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const album = require('../lib/album');

module.exports = {
    paths: album.PATHS,
    async handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        const path = ctx.path.replace(/^\//, '');
        const result = album.handle(ctx.state, player, path, body);
        if (result.error) {
            return fail(...result.error);
        }
        if (path === 'symbols/quick-win/draw' || path === 'symbols/quick-win/collect') {
            await album.afterQuickWin(ctx.state, ctx.sockets, player.id);
        }
        return answer({ data: result.data });
    },
};
