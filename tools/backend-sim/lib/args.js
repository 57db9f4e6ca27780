'use strict';

// Command-line flags. Unknown flags and bad values are refused so a typo in a test
// set-up fails loudly instead of running with defaults.

const path = require('node:path');

const { LISTED_GAMES } = require('./games');
const { NAMES: SCENARIO_NAMES, checkName } = require('./scenarios');
const { MAX_SPEED } = require('./clock');

const DEFAULTS = {
    port: 0,
    host: '127.0.0.1',
    scenario: 'default',
    script: null,
    staticRoot: path.join(__dirname, '..', 'static'),
    pingInterval: 25000,
    pingTimeout: 20000,
    exampleBroadcastMs: 5000,
    verbose: false,
    roundsEveryMs: 0,
    clockOffsetSeconds: 0,
    clockSpeed: 1,
    clockOriginMs: null,
    games: 0,
};

const USAGE = `usage: node server.js [--port N] [--host ADDR] [--scenario NAME] [--script FILE]
                      [--static-root DIR] [--ping-interval MS] [--ping-timeout MS]
                      [--example-broadcast-ms MS] [--verbose] [--rounds-every-ms MS]
                      [--clock-offset-seconds N] [--clock-speed N] [--clock-origin-ms MS]
                      [--games N]
scenarios: ${SCENARIO_NAMES.join(', ')}`;

function isLoopback(host) {
    return host === 'localhost' || host === '::1' || /^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$/.test(host);
}

function parseInteger(flag, text, min, max) {
    if (!/^\d+$/.test(text ?? '')) {
        throw new Error(`${flag} needs a whole number, got "${text ?? ''}"`);
    }
    const value = Number(text);
    if (value < min || value > max) {
        throw new Error(`${flag} must be between ${min} and ${max}, got ${value}`);
    }
    return value;
}

function parseArgs(argv) {
    const options = { ...DEFAULTS };
    for (let i = 0; i < argv.length; ++i) {
        const flag = argv[i];
        const next = () => {
            if (i + 1 >= argv.length) {
                throw new Error(`${flag} needs a value`);
            }
            return argv[++i];
        };
        switch (flag) {
            case '--port':
                options.port = parseInteger(flag, next(), 0, 65535);
                break;
            case '--host':
                options.host = next();
                if (!isLoopback(options.host)) {
                    throw new Error(`--host must be a loopback address, got "${options.host}"`);
                }
                break;
            case '--scenario':
                options.scenario = checkName(next());
                break;
            case '--script':
                options.script = path.resolve(next());
                break;
            case '--static-root':
                options.staticRoot = path.resolve(next());
                break;
            case '--ping-interval':
                options.pingInterval = parseInteger(flag, next(), 1, 3600000);
                break;
            case '--ping-timeout':
                options.pingTimeout = parseInteger(flag, next(), 1, 3600000);
                break;
            case '--example-broadcast-ms':
                options.exampleBroadcastMs = parseInteger(flag, next(), 0, 3600000);
                break;
            case '--verbose':
                options.verbose = true;
                break;
            case '--rounds-every-ms':
                options.roundsEveryMs = parseInteger(flag, next(), 100, 3600000);
                break;
            case '--clock-offset-seconds': {
                const text = next();
                if (!/^-?\d+$/.test(text ?? '') || !Number.isSafeInteger(Number(text))) {
                    throw new Error(`${flag} needs a whole number of seconds, got "${text ?? ''}"`);
                }
                options.clockOffsetSeconds = Number(text);
                break;
            }
            case '--clock-speed': {
                const text = next();
                const speed = Number(text);
                if (!/^\d+(\.\d+)?$/.test(text ?? '') || speed < 1 || speed > MAX_SPEED) {
                    throw new Error(`${flag} needs a number from 1 to ${MAX_SPEED}, got "${text ?? ''}"`);
                }
                options.clockSpeed = speed;
                break;
            }
            case '--clock-origin-ms': {
                const text = next();
                if (!/^\d+$/.test(text ?? '') || !Number.isSafeInteger(Number(text))) {
                    throw new Error(`${flag} needs whole Unix milliseconds, got "${text ?? ''}"`);
                }
                options.clockOriginMs = Number(text);
                break;
            }
            case '--games':
                options.games = parseInteger(flag, next(), LISTED_GAMES, 100000);
                break;
            case '--help':
                options.help = true;
                break;
            default:
                throw new Error(`unknown flag "${flag}"`);
        }
    }
    return options;
}

module.exports = { parseArgs, USAGE, isLoopback };
