'use strict';

// Every text key the client's code names must be in the emulator's text mapping, or a
// development run draws it raw ("###key###"). Keys are the string literals of the form
// "section.key" in the client's sources, comments left out; keys built at run time (a literal
// prefix followed by "+") are caught by the tour, which fails on any raw key drawn.

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const root = path.join(__dirname, '..', '..', '..');
const localization = path.join(__dirname, '..', 'static', 'static', 'localization');

// Settings-store keys of the key's shape, not texts.
const settingsKeys = new Set(['fortuna.tutorial_1', 'fortuna.tutorial_2']);

// Literals of the key's shape that name files, not texts.
const fileSuffixes = new Set(['png', 'jpg', 'json', 'cfg', 'sock', 'zip', 'po', 'ini', 'hash', 'db', 'key', 'vault', 'fbs', 'txt']);

function sources(dir) {
    return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
        const full = path.join(dir, entry.name);
        if (entry.isDirectory()) return sources(full);
        return /\.(cpp|h)$/.test(entry.name) ? [full] : [];
    });
}

// Drops // and /* */ comments, keeping string literals (a "//" inside one stays).
function withoutComments(code) {
    return code.replace(/"(?:[^"\\\n]|\\.)*"|\/\/[^\n]*|\/\*[\s\S]*?\*\//g, (m) => (m.startsWith('"') ? m : ' '));
}

function keysInCode() {
    const keys = new Map();
    for (const file of sources(path.join(root, 'src'))) {
        const code = withoutComments(fs.readFileSync(file, 'utf8'));
        for (const [, key] of code.matchAll(/"([a-z][a-z0-9_]*\.[a-z0-9_]*[a-z0-9])"(?!\s*\+)/g)) {
            if (fileSuffixes.has(key.split('.')[1]) || settingsKeys.has(key)) continue;
            if (!keys.has(key)) keys.set(key, path.relative(root, file));
        }
    }
    return keys;
}

function mappedKeys() {
    const ini = fs.readFileSync(path.join(localization, 'textmapping2.ini'), 'utf8');
    const keys = new Map();
    let section = '';
    for (const line of ini.split('\n')) {
        const header = line.match(/^\[(.+)\]\s*$/);
        if (header) {
            section = header[1];
            continue;
        }
        const entry = line.match(/^\s*([^;\s][^=]*?)\s*=\s*(.*?)\s*$/);
        if (entry) keys.set(`${section}.${entry[1]}`, entry[2]);
    }
    return keys;
}

test('the comment filter keeps literals and drops comments', () => {
    assert.equal(withoutComments('f("a.b"); // "c.d"\n/* "e.f" */ g("h//i")').replace(/\s+/g, ' '), 'f("a.b"); g("h//i")');
});

test('every text key the code names is mapped and translated in both languages', () => {
    const mapped = mappedKeys();
    const code = keysInCode();
    assert.ok(code.has('lobby.category_all'), 'the scan finds the home button');
    const unmapped = [...code].filter(([key]) => !mapped.has(key)).map(([key, file]) => `${key} (${file})`);
    assert.deepEqual(unmapped, []);
    for (const locale of ['en_GB', 'de_DE']) {
        const po = fs.readFileSync(path.join(localization, locale, 'default.po'), 'utf8');
        const translated = new Set([...po.matchAll(/^msgid "(.*)"\nmsgstr "(.+)"$/gm)].map((m) => m[1]));
        const untranslated = [...code.keys()].filter((key) => !translated.has(mapped.get(key)));
        assert.deepEqual(untranslated, [], locale);
    }
});
