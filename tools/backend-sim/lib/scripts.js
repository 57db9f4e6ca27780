'use strict';

// Scripted answers: per-path queues consumed in order, one entry per request. Entries are
// validated when they are queued so a bad script fails at the control call, not later in
// the middle of a test.

const { normalizePath } = require('./router');

const ENTRY_KEYS = new Set(['status', 'r', 'errors', 'error', 'body', 'delayMs', 'drop', 'httpStatus', 'headers', 'padBytes', 'dripBytesPerSecond', 'handle']);
const MAX_DELAY_MS = 10 * 60 * 1000;
const MAX_PAD_BYTES = 1024 * 1024 * 1024;
const MAX_DRIP_RATE = 1024 * 1024;
// Content endpoints under /__sim/ answer like any other path; the control ones cannot be scripted.
const SCRIPTABLE_SIM_PATHS = new Set(['/__sim/redirect', '/__sim/bytes']);

function validateEntry(where, entry) {
    if (entry === null || typeof entry !== 'object' || Array.isArray(entry)) {
        throw new Error(`${where}: an entry must be an object`);
    }
    for (const key of Object.keys(entry)) {
        if (!ENTRY_KEYS.has(key)) {
            throw new Error(`${where}: unknown key "${key}"`);
        }
    }
    const out = {
        delayMs: 0,
        drop: null,
        padBytes: 0,
        dripBytesPerSecond: 0,
        httpStatus: 200,
        headers: {},
    };
    if (entry.delayMs !== undefined && entry.delayMs !== null) {
        if (!Number.isFinite(entry.delayMs) || entry.delayMs < 0 || entry.delayMs > MAX_DELAY_MS) {
            throw new Error(`${where}: delayMs must be a number from 0 to ${MAX_DELAY_MS}`);
        }
        out.delayMs = entry.delayMs;
    }
    if (entry.drop !== undefined && entry.drop !== null) {
        if (entry.drop !== 'close' && entry.drop !== 'reset') {
            throw new Error(`${where}: drop must be "close", "reset" or null`);
        }
        out.drop = entry.drop;
    }
    if (entry.padBytes !== undefined && entry.padBytes !== null) {
        if (!Number.isInteger(entry.padBytes) || entry.padBytes < 0 || entry.padBytes > MAX_PAD_BYTES) {
            throw new Error(`${where}: padBytes must be a whole number up to ${MAX_PAD_BYTES}`);
        }
        out.padBytes = entry.padBytes;
    }
    if (entry.dripBytesPerSecond !== undefined && entry.dripBytesPerSecond !== null) {
        const rate = entry.dripBytesPerSecond;
        if (!Number.isInteger(rate) || rate < 1 || rate > MAX_DRIP_RATE) {
            throw new Error(`${where}: dripBytesPerSecond must be a whole number from 1 to ${MAX_DRIP_RATE}`);
        }
        out.dripBytesPerSecond = rate;
    }
    if (entry.httpStatus !== undefined && entry.httpStatus !== null) {
        if (!Number.isInteger(entry.httpStatus) || entry.httpStatus < 100 || entry.httpStatus > 599) {
            throw new Error(`${where}: httpStatus must be an integer from 100 to 599`);
        }
        out.httpStatus = entry.httpStatus;
    }
    if (entry.headers !== undefined && entry.headers !== null) {
        if (typeof entry.headers !== 'object' || Array.isArray(entry.headers)) {
            throw new Error(`${where}: headers must be an object of names to texts`);
        }
        for (const [name, value] of Object.entries(entry.headers)) {
            if (typeof value !== 'string' || !/^[!#$%&'*+.^_`|~0-9A-Za-z-]+$/.test(name) || /[\r\n]/.test(value)) {
                throw new Error(`${where}: bad header "${name}"`);
            }
        }
        out.headers = { ...entry.headers };
    }
    if (entry.handle !== undefined && entry.handle !== null) {
        // The path's own handler runs (and changes the state), then its answer is lost.
        if (entry.handle !== true) {
            throw new Error(`${where}: handle must be true or null`);
        }
        if (out.drop === null) {
            throw new Error(`${where}: handle needs drop ("close" or "reset")`);
        }
        for (const key of ['status', 'r', 'errors', 'error', 'body', 'padBytes', 'dripBytesPerSecond']) {
            if (entry[key] !== undefined) {
                throw new Error(`${where}: handle takes no "${key}"`);
            }
        }
        out.handle = true;
        return out;
    }
    if (entry.body !== undefined) {
        // A string goes out raw (broken JSON included); anything else is serialised.
        out.rawBody = typeof entry.body === 'string' ? entry.body : JSON.stringify(entry.body);
    } else {
        if (entry.status !== undefined && !Number.isInteger(entry.status)) {
            throw new Error(`${where}: status must be an integer`);
        }
        const envelope = { status: entry.status ?? 200 };
        for (const key of ['r', 'errors', 'error']) {
            if (entry[key] !== undefined) {
                envelope[key] = entry[key];
            }
        }
        out.rawBody = JSON.stringify(envelope);
    }
    return out;
}

class ScriptQueues {
    constructor() {
        this.queues = new Map();
    }

    // Validates the whole script first and queues nothing when any entry is bad.
    add(script) {
        if (script === null || typeof script !== 'object' || Array.isArray(script)) {
            throw new Error('a script must be an object of paths to lists of answers');
        }
        const staged = [];
        for (const [rawPath, value] of Object.entries(script)) {
            const p = normalizePath(rawPath);
            if (p.startsWith('/__sim/') && !SCRIPTABLE_SIM_PATHS.has(p)) {
                throw new Error(`${p} is a control endpoint and cannot be scripted`);
            }
            const list = Array.isArray(value) ? value : [value];
            staged.push([p, list.map((entry, i) => validateEntry(`${p}[${i}]`, entry))]);
        }
        const queued = {};
        for (const [p, entries] of staged) {
            const queue = this.queues.get(p) ?? [];
            queue.push(...entries);
            this.queues.set(p, queue);
            queued[p] = queue.length;
        }
        return queued;
    }

    take(p) {
        const queue = this.queues.get(p);
        if (!queue || queue.length === 0) {
            return null;
        }
        const entry = queue.shift();
        if (queue.length === 0) {
            this.queues.delete(p);
        }
        return entry;
    }

    pending() {
        return Object.fromEntries([...this.queues].map(([p, q]) => [p, q.length]));
    }

    clear() {
        this.queues.clear();
    }
}

module.exports = { ScriptQueues, validateEntry };
