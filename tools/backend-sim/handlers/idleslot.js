'use strict';

// The spin bot (lib/spinBot.js): "idleslot/config", "get", "start", "stop" and "stats". An
// answer without a run or stats sends "data" as an empty list, as the backend does.

const { answer, fail } = require('../lib/envelope');
const { playerOf } = require('../lib/players');
const spinBot = require('../lib/spinBot');

module.exports = {
    paths: ['idleslot/config', 'idleslot/get', 'idleslot/start', 'idleslot/stop', 'idleslot/stats'],
    handle(ctx) {
        const body = ctx.json || {};
        const { player, error } = playerOf(ctx.state, body);
        if (error) {
            return error;
        }
        switch (ctx.path.replace(/^\//, '')) {
            case 'idleslot/config':
                return answer({ data: spinBot.CONFIG });
            case 'idleslot/get': {
                const { run, stats } = spinBot.current(ctx.state, player);
                const data = {};
                if (run) {
                    data.Slot = run;
                }
                if (stats) {
                    data.Stats = stats;
                }
                return answer({ data });
            }
            case 'idleslot/start': {
                const started = spinBot.start(ctx.state, ctx.sockets, player, body);
                return started.error ? fail(400, 400, started.error) : answer({ data: started.run });
            }
            case 'idleslot/stop':
                return answer({ data: spinBot.stop(ctx.state, player) ?? [] });
            default: {
                const { stats } = spinBot.current(ctx.state, player);
                return answer({ data: stats ?? [] });
            }
        }
    },
};
