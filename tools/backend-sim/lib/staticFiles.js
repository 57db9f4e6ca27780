'use strict';

// Read-only file tree for the CDN and static hosts: /cdn/<p> is <root>/cdn/<p> and
// /static/<p> is <root>/static/<p>. Only GET and HEAD; nothing outside the root is served.

const fs = require('node:fs');
const path = require('node:path');

const CONTENT_TYPES = {
    '.json': 'application/json',
    '.txt': 'text/plain; charset=utf-8',
    '.po': 'text/plain; charset=utf-8',
    '.ini': 'text/plain; charset=utf-8',
    '.hash': 'text/plain; charset=utf-8',
    '.html': 'text/html; charset=utf-8',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
    '.jpeg': 'image/jpeg',
    '.zip': 'application/zip',
};

function contentType(file) {
    return CONTENT_TYPES[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
}

// Maps a request path to a file inside root, or null when the path leaves the root or
// is malformed.
function resolveFile(root, urlPath) {
    let decoded;
    try {
        decoded = decodeURIComponent(urlPath);
    } catch {
        return null;
    }
    if (decoded.includes('\0')) {
        return null;
    }
    const base = path.resolve(root);
    const full = path.resolve(base, `.${decoded}`);
    if (full !== base && !full.startsWith(base + path.sep)) {
        return null;
    }
    return full;
}

function sendStatus(res, status, text) {
    const body = `${text}\n`;
    res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': Buffer.byteLength(body) });
    res.end(body);
}

function refuseMethod(req, res) {
    if (req.method === 'GET' || req.method === 'HEAD') {
        return false;
    }
    res.setHeader('Allow', 'GET, HEAD');
    sendStatus(res, 405, 'Method Not Allowed');
    return true;
}

// A file made in memory (see lib/cdnContent.js), answered like a file of the tree.
function serveBytes(req, res, urlPath, bytes, modified) {
    if (refuseMethod(req, res)) {
        return;
    }
    res.writeHead(200, {
        'Content-Type': contentType(urlPath),
        'Content-Length': bytes.length,
        'Last-Modified': modified.toUTCString(),
    });
    res.end(req.method === 'HEAD' ? undefined : bytes);
}

function serveStatic(root, req, res, urlPath) {
    if (refuseMethod(req, res)) {
        return;
    }
    const file = resolveFile(root, urlPath);
    if (file === null) {
        sendStatus(res, 404, 'Not Found');
        return;
    }
    fs.stat(file, (err, stat) => {
        if (err || !stat.isFile()) {
            sendStatus(res, 404, 'Not Found');
            return;
        }
        res.writeHead(200, {
            'Content-Type': contentType(file),
            'Content-Length': stat.size,
            'Last-Modified': stat.mtime.toUTCString(),
        });
        if (req.method === 'HEAD') {
            res.end();
            return;
        }
        const stream = fs.createReadStream(file);
        stream.on('error', () => res.destroy());
        stream.pipe(res);
    });
}

module.exports = { serveStatic, serveBytes, resolveFile };
