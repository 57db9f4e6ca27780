'use strict';

// Receive throughput of the npm Socket.IO client, measured the same way as ours. Against the
// emulator the whole stream is queued at the server while this process does not read, then
// the time to drain it is taken; with --replay the server sends the stream by itself after
// the namespace join, and the time from "connect" to the last event is taken. The first whole
// stream only warms the client up (with --replay on a connection of its own); the second is
// measured. The client's parser JSON-parses every argument before the handler sees it. Prints
// one JSON line: {"count", "seconds", "rate"}.
//
//   node receive.js http://127.0.0.1:PORT COUNT [PAYLOAD_JSON] [--replay]

const { execFileSync } = require('node:child_process');
const { io } = require('socket.io-client');

const replay = process.argv.includes('--replay');
const [baseUrl, countText, payloadText] = process.argv.slice(2).filter((a) => a !== '--replay');
const count = Number.parseInt(countText, 10);
if (!baseUrl || !Number.isInteger(count) || count < 1) {
    process.stderr.write('usage: node receive.js BASE_URL COUNT [PAYLOAD_JSON]\n');
    process.exit(2);
}
const payload = payloadText ? JSON.parse(payloadText) : { n: 1 };
const userId = 'bench-node';

const socket = io(baseUrl, {
    path: '/socket.io/',
    transports: ['websocket'],
    query: { userId },
    reconnection: false,
});

const timer = setTimeout(() => {
    process.stderr.write('receive.js: timed out\n');
    process.exit(1);
}, 120000);

socket.on('connect_error', (error) => {
    process.stderr.write(`receive.js: ${error.message}\n`);
    process.exit(1);
});

// A child process makes the request, so this event loop reads nothing until the server has
// queued every event.
function requestStream() {
    const body = JSON.stringify({ userId, event: 'tick', count, payload });
    const request = `fetch(${JSON.stringify(`${baseUrl}/__sim/stream`)}, {method: 'POST', ` +
        `headers: {'content-type': 'application/json'}, body: ${JSON.stringify(body)}})` +
        `.then((r) => { if (!r.ok) { process.exit(1); } })`;
    execFileSync(process.execPath, ['-e', request], { stdio: 'inherit' });
}

let warm = false;
let start = process.hrtime.bigint();
let received = 0;

socket.on('tick', () => {
    ++received;
});

socket.on('connect', () => {
    received = 0;
    if (!replay) {
        requestStream();
    }
    start = process.hrtime.bigint();
});

socket.on('stream_end', () => {
    if (!warm) {
        warm = true;
        if (replay) {
            socket.disconnect();
            socket.connect();
        } else {
            received = 0;
            requestStream();
            start = process.hrtime.bigint();
        }
        return;
    }
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    clearTimeout(timer);
    process.stdout.write(`${JSON.stringify({ count: received, seconds, rate: received / seconds })}\n`);
    socket.close();
    process.exit(0);
});
