'use strict';

// The Socket.IO side: every client names itself with the handshake query "userId" and
// joins the room "user:<id>", which pushes address. Everything the clients do (connect,
// events, disconnect) goes to the socket log in arrival order.

const { Server } = require('socket.io');

const MAX_STREAM_COUNT = 10_000_000;
const STREAM_BATCH = 500;

// JSON view of received arguments: binary attachments become {"$binary": "<base64>"}.
function toLoggable(value) {
    if (Buffer.isBuffer(value)) {
        return { $binary: value.toString('base64') };
    }
    if (value instanceof ArrayBuffer) {
        return { $binary: Buffer.from(value).toString('base64') };
    }
    if (ArrayBuffer.isView(value)) {
        return { $binary: Buffer.from(value.buffer, value.byteOffset, value.byteLength).toString('base64') };
    }
    if (Array.isArray(value)) {
        return value.map(toLoggable);
    }
    if (value !== null && typeof value === 'object') {
        return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, toLoggable(v)]));
    }
    return value;
}

// The main socket's broadcast of type "notification-example", as the backend sends broadcasts.
const EXAMPLE_BROADCAST = Object.freeze({
    s: 'suite',
    target: 'broadcast',
    type: 'notification',
    payload: { type: 'notification-example', avatarData: { name: 'Sim Player' }, number: 4711 },
});

function roomOf(userId) {
    return `user:${userId}`;
}

function decodeBinaryList(binary) {
    if (binary === undefined || binary === null) {
        return [];
    }
    if (!Array.isArray(binary)) {
        throw new Error('"binary" must be a list of base64 texts');
    }
    return binary.map((b, i) => {
        if (typeof b !== 'string' || !/^[A-Za-z0-9+/]*={0,2}$/.test(b) || b.length % 4 !== 0) {
            throw new Error(`"binary"[${i}] is not base64`);
        }
        return Buffer.from(b, 'base64');
    });
}

class Sockets {
    constructor(httpServer, { pingInterval, pingTimeout, exampleBroadcastMs = 0, verbose }) {
        this.log = [];
        this.verbose = verbose;
        this.exampleBroadcastMs = exampleBroadcastMs;
        this.io = new Server(httpServer, {
            path: '/socket.io/',
            serveClient: false,
            transports: ['websocket', 'polling'],
            pingInterval,
            pingTimeout,
            maxHttpBufferSize: 16 * 1024 * 1024,
        });
        this.io.on('connection', (socket) => this.onConnection(socket));
    }

    record(entry) {
        this.log.push({ ...entry, time: Date.now() });
    }

    onConnection(socket) {
        const query = { ...socket.handshake.query };
        const userId = typeof query.userId === 'string' && query.userId !== '' ? query.userId : null;
        socket.data.userId = userId;
        if (userId !== null) {
            socket.join(roomOf(userId));
        }
        this.record({ type: 'connect', userId, socketId: socket.id, query });
        if (this.verbose) {
            process.stderr.write(`backend-sim: socket connect user=${userId} id=${socket.id}\n`);
        }
        socket.onAny((event, ...args) => {
            let ack = false;
            if (args.length > 0 && typeof args[args.length - 1] === 'function') {
                ack = true;
                args.pop()();
            }
            this.record({ type: 'event', userId, socketId: socket.id, event, args: toLoggable(args), ack });
        });
        // A scenario's push takes the example broadcast's place: its toast stays a minute and
        // would hold a queued popup back.
        const scenarioPush = userId !== null && this.onConnect ? this.onConnect(userId) : null;
        const example = userId !== null && this.exampleBroadcastMs > 0 && scenarioPush === null
            ? setTimeout(() => socket.emit('message', EXAMPLE_BROADCAST), this.exampleBroadcastMs).unref()
            : null;
        socket.on('disconnect', (reason) => {
            clearTimeout(example);
            clearTimeout(scenarioPush);
            this.record({ type: 'disconnect', userId, socketId: socket.id, reason });
        });
    }

    // Target of a push: one user's room, or every client with "all": true.
    target(request) {
        if (request.all === true) {
            return this.io;
        }
        if (typeof request.userId !== 'string' || request.userId === '') {
            throw new Error('"userId" (a non-empty text) or "all": true is required');
        }
        return this.io.to(roomOf(request.userId));
    }

    async countSockets(request) {
        if (request.all === true) {
            return this.io.of('/').sockets.size;
        }
        return (await this.io.in(roomOf(request.userId)).fetchSockets()).length;
    }

    // {"userId", "event", "args": [...], "binary": [base64...]}: binary entries follow the
    // arguments as Buffers, so the client gets one binary event with its attachments in order.
    async push(request) {
        const event = request.event ?? 'message';
        if (typeof event !== 'string' || event === '') {
            throw new Error('"event" must be a non-empty text');
        }
        const args = request.args ?? [];
        if (!Array.isArray(args)) {
            throw new Error('"args" must be a list');
        }
        const buffers = decodeBinaryList(request.binary);
        const target = this.target(request);
        const delivered = await this.countSockets(request);
        target.emit(event, ...args, ...buffers);
        return { delivered };
    }

    async disconnect(request) {
        const target = this.target(request);
        const disconnected = await this.countSockets(request);
        target.disconnectSockets(true);
        return { disconnected };
    }

    // Emits count events as fast as the loop allows, in batches so the transport gets to
    // write between them, then "stream_end" with {"count": count}. Resolves when all are
    // handed to the transport.
    async stream(request) {
        const event = request.event ?? 'message';
        if (typeof event !== 'string' || event === '') {
            throw new Error('"event" must be a non-empty text');
        }
        const count = request.count;
        if (!Number.isInteger(count) || count < 0 || count > MAX_STREAM_COUNT) {
            throw new Error(`"count" must be an integer from 0 to ${MAX_STREAM_COUNT}`);
        }
        const target = this.target(request);
        const delivered = await this.countSockets(request);
        const payload = request.payload ?? null;
        for (let sent = 0; sent < count; ) {
            const end = Math.min(count, sent + STREAM_BATCH);
            for (; sent < end; ++sent) {
                target.emit(event, payload);
            }
            await new Promise((resolve) => setImmediate(resolve));
        }
        target.emit('stream_end', { count });
        return { delivered, count };
    }

    clients() {
        return [...this.io.of('/').sockets.values()].map((socket) => ({
            userId: socket.data.userId,
            socketId: socket.id,
            transport: socket.conn.transport.name,
            query: { ...socket.handshake.query },
        }));
    }

    clear() {
        this.log = [];
    }

    close() {
        return new Promise((resolve) => this.io.close(() => resolve()));
    }
}

module.exports = { Sockets, toLoggable, EXAMPLE_BROADCAST };
