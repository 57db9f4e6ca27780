'use strict';

// API handlers by path. Every file in handlers/ is a module exporting
//   { path: 'games/getAllGames' (or paths: [...]), handle(ctx) }
// and is registered at start. handle may be async and returns either a JSON value (sent
// with HTTP 200) or a Reply from lib/envelope.js. ctx holds method, path, query, headers,
// body (raw text), json (parsed or null), state (an object shared by all handlers and
// cleared by /__sim/reset), sockets (push, disconnect and clients of lib/sockets.js) and cdn
// (the start-up files of lib/cdnContent.js: files, cvChecksum); socketOverride is the main
// socket address a scenario imposes (null otherwise); gemRaceSocket is false while a scenario
// lists the gem race without its socket; duelWindowBroken is true while one breaks the duel's
// window texts.

const fs = require('node:fs');
const path = require('node:path');

function normalizePath(p) {
    const text = String(p);
    return text.startsWith('/') ? text : `/${text}`;
}

class Router {
    constructor() {
        this.handlers = new Map();
    }

    register(paths, handle, source = '<inline>') {
        if (typeof handle !== 'function') {
            throw new Error(`handler ${source} has no handle function`);
        }
        for (const p of paths) {
            const key = normalizePath(p);
            if (key.startsWith('/__sim/') || key.startsWith('/cdn/') || key.startsWith('/static/')) {
                throw new Error(`handler ${source} uses reserved path ${key}`);
            }
            if (this.handlers.has(key)) {
                throw new Error(`path ${key} registered twice (${source})`);
            }
            this.handlers.set(key, handle);
        }
    }

    loadDirectory(dir) {
        const files = fs.readdirSync(dir).filter((f) => f.endsWith('.js')).sort();
        for (const file of files) {
            const full = path.join(dir, file);
            const mod = require(full);
            const paths = mod.paths ?? (mod.path !== undefined ? [mod.path] : []);
            if (paths.length === 0) {
                throw new Error(`handler ${full} exports no path`);
            }
            this.register(paths, mod.handle, full);
        }
    }

    find(p) {
        return this.handlers.get(p) ?? null;
    }

    paths() {
        return [...this.handlers.keys()].sort();
    }
}

module.exports = { Router, normalizePath };
