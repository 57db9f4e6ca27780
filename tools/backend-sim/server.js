'use strict';

// Local backend emulator. The first line on stdout is {"port": N, "url": "http://host:N"};
// nothing else is written to stdout, diagnostics go to stderr. Stops on SIGTERM or SIGINT,
// and when stdin is a pipe that closes (the launching test went away).

const fs = require('node:fs');

const { parseArgs, USAGE } = require('./lib/args');
const { Sim } = require('./lib/sim');

function fatal(message) {
    process.stderr.write(`backend-sim: ${message}\n`);
    process.exit(1);
}

function loadScript(file) {
    let text;
    try {
        text = fs.readFileSync(file, 'utf8');
    } catch (err) {
        throw new Error(`cannot read script ${file}: ${err.message}`);
    }
    try {
        return JSON.parse(text);
    } catch (err) {
        throw new Error(`script ${file} is not JSON: ${err.message}`);
    }
}

// Only a pipe or socket on stdin means a parent is holding it; a terminal or /dev/null
// (a background job) must not stop the server.
function stdinIsPipe() {
    try {
        const stat = fs.fstatSync(0);
        return stat.isFIFO() || stat.isSocket();
    } catch {
        return false;
    }
}

async function main() {
    let options;
    try {
        options = parseArgs(process.argv.slice(2));
    } catch (err) {
        fatal(`${err.message}\n${USAGE}`);
    }
    if (options.help) {
        process.stdout.write(`${USAGE}\n`);
        return;
    }

    let sim;
    try {
        sim = new Sim(options);
        if (options.script) {
            sim.loadScript(loadScript(options.script));
        }
    } catch (err) {
        fatal(err.message);
    }

    let address;
    try {
        address = await sim.listen(options.port, options.host);
    } catch (err) {
        fatal(`cannot listen on ${options.host}:${options.port}: ${err.message}`);
    }

    const host = address.family === 'IPv6' ? `[${address.address}]` : address.address;
    process.stdout.write(`${JSON.stringify({ port: address.port, url: `http://${host}:${address.port}` })}\n`);

    let stopping = false;
    const stop = (why) => {
        if (stopping) {
            return;
        }
        stopping = true;
        if (options.verbose) {
            process.stderr.write(`backend-sim: stopping (${why})\n`);
        }
        setTimeout(() => process.exit(0), 1000).unref();
        sim.close().then(() => process.exit(0));
    };
    process.on('SIGTERM', () => stop('SIGTERM'));
    process.on('SIGINT', () => stop('SIGINT'));
    if (stdinIsPipe()) {
        process.stdin.on('end', () => stop('stdin closed'));
        process.stdin.on('error', () => stop('stdin error'));
        process.stdin.resume();
    }
}

main();
