'use strict';

// A TCP listener that accepts every connection, answers it with bytes that are neither HTTP
// nor TLS, and closes it: the main socket of the "socket-garbage" scenario points here.

const net = require('node:net');

const JUNK = Buffer.from('\x16\x03\x01 garbage \xff\xfe\r\n\r\n', 'latin1');

class GarbageSocket {
    constructor() {
        this.server = net.createServer((socket) => {
            socket.on('error', () => {});
            socket.end(JUNK);
        });
        this.accepted = 0;
        this.server.on('connection', () => {
            this.accepted += 1;
        });
    }

    listen(host) {
        return new Promise((resolve, reject) => {
            this.server.once('error', reject);
            this.server.listen(0, host, () => {
                this.server.off('error', reject);
                resolve(this.server.address());
            });
        });
    }

    // The heartbeat's socket configuration for this listener.
    address() {
        const { address, port } = this.server.address();
        return { ssl: false, host: address, port };
    }

    close() {
        return new Promise((resolve) => this.server.close(() => resolve()));
    }
}

module.exports = { GarbageSocket };
