'use strict';

// The CDN files of a default start-up, built in memory when the emulator starts from the small
// source tree cdn-src/ (so no binary is committed):
//
//   cdn-src/skin/<pack>/pack.json   a pack of skin content: /cdn/content/packs/<pack>.zip, its
//                                   entries in /cdn/content/catalog.json (+ catalog.hash)
//   cdn-src/dlc/<address>/pack.json a content pack: /cdn/app_production/dlc/<v>/<platform>/<address>
//                                   (a zip with manifest.json) for each listed version, listed in
//                                   /cdn/app_production/dlc/Catalog.json; also at
//                                   /cdn/app_production/dlc/<v>//<address>, where a development
//                                   run (no platform folder) asks for it
//   /cdn/app_production/games-live/<slug>/<file>
//                                   the artwork of every catalogue game (ARTWORK; the generated
//                                   games of a longer catalogue share one set): its title
//                                   over a gradient of its colour; the ".jpg" one carries PNG
//                                   bytes too, since the client tells pictures by their signature;
//                                   a multilingual game also has thumbnail_en.png and _de.png
//   /cdn/app_production/teasers/<name>/{bg,button}_<locale>.png
//                                   the pictures of the remote teasers (lib/remoteTeasers.js)
//   /cdn/app_production/shop-tiles/{backgrounds,icons}/...
//                                   the shop cards' pictures, each with a "_de" variant
//                                   (lib/shop.js)
//   /cdn/app_production/events/slot-race-helmets/<theme>/{bigteaser,lobbyteaser}/...png
//                                   the slot race's teaser pictures (lib/slotRace.js)
//   /cdn/app_production/plus-layers/slot-race/...png
//                                   the Plus layer's sample pictures (lib/plusLayer.js)
//   /cdn/app_production/mailbox/backgrounds/<name>.png
//                                   the backgrounds of the emulator's messages (lib/mailbox.js)
//   /cdn/app_production/collection/{books,headers,set}/...png
//                                   the album's covers, headlines and chapter logos (lib/album.js)
//   /cdn/app_production/cv.json     the versions of every file above
//   /avatars/default/<0..11>.png    the web host's stock avatars (a face on a colour each)
//
// pack.json: {"entries": [{"address", "type", "file", "labels"}], "versions" (content packs
// only): [{"version", "revision"}], "address" (optional: the pack's address when it is not the
// folder's name)}. A file "x.png" may be given as "x.png.json" holding a picture's description
// (lib/pictures.js: {"width", "height", "rgba", "text"?, "mark"?, "letter"?}).

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const { GAMES } = require('./games');
const { teaserPictures } = require('./remoteTeasers');
const { tilePictures } = require('./shop');
const { slotRacePictures } = require('./slotRace');
const { plusLayerPictures } = require('./plusLayer');
const { mailboxPictures } = require('./mailbox');
const { albumPictures } = require('./album');
const { picturePng } = require('./pictures');
const { zipFiles } = require('./zip');

const SOURCE_ROOT = path.join(__dirname, '..', 'cdn-src');
const DLC_PLATFORMS = ['Android', 'iOS', 'WSAPlayer'];
// A development run's client has no platform folder and asks for dlc/<version>//<address>.
const DEV_RUN_FOLDER = '';
const CONTENT_FOLDER = '/cdn/content';
const PRODUCTION_FOLDER = '/cdn/app_production';
const DEFAULT_AVATARS = 12;
const FILLER_COLOUR = [90, 90, 120, 255];

// The artwork files of a game and their sizes, as the client's Data::Game addresses them.
const ARTWORK = {
    'thumbnail.png': [128, 128],
    'artwork-256x140.jpg': [256, 140],
    'preview.png': [160, 90],
    'bg.png': [64, 64],
    'fg_tower.png': [64, 128],
    'bg_tower.png': [64, 128],
};

// The languages of the multilingual games' thumbnails.
const LOCALIZED_THUMBNAILS = ['en', 'de'];

// A colour of the game's own, from its id.
function gameColour(g) {
    const digest = crypto.createHash('sha256').update(g.id).digest();
    return [digest[0], digest[1], digest[2], 255];
}

function version(bytes) {
    return crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);
}

function readJson(file) {
    try {
        return JSON.parse(fs.readFileSync(file, 'utf8'));
    } catch (err) {
        throw new Error(`${file}: ${err.message}`);
    }
}

function pictureFile(file) {
    const description = readJson(file);
    try {
        return picturePng(description);
    } catch (err) {
        throw new Error(`${file}: ${err.message}`);
    }
}

// One pack folder: its description and the files its entries name, in entry order.
function readPack(dir) {
    const spec = readJson(path.join(dir, 'pack.json'));
    if (!Array.isArray(spec.entries) || spec.entries.length === 0) {
        throw new Error(`${dir}/pack.json: "entries" must be a non-empty list`);
    }
    const files = [];
    for (const entry of spec.entries) {
        if (typeof entry.file !== 'string' || files.some(([name]) => name === entry.file)) {
            continue;
        }
        const full = path.join(dir, entry.file);
        if (fs.existsSync(full)) {
            files.push([entry.file, fs.readFileSync(full)]);
        } else if (entry.file.endsWith('.png') && fs.existsSync(`${full}.json`)) {
            files.push([entry.file, pictureFile(`${full}.json`)]);
        } else {
            throw new Error(`${dir}: the entry "${entry.address}" names the missing file "${entry.file}"`);
        }
    }
    // "address" names a content pack whose address has a "/" (avatar-cosmetics/<slug>).
    if (spec.address !== undefined && (typeof spec.address !== 'string' || spec.address === '')) {
        throw new Error(`${dir}/pack.json: "address" must be a non-empty text`);
    }
    return { name: spec.address ?? path.basename(dir), spec, files };
}

function packFolders(kind) {
    const root = path.join(SOURCE_ROOT, kind);
    return fs.readdirSync(root, { withFileTypes: true })
        .filter((d) => d.isDirectory())
        .map((d) => path.join(root, d.name))
        .sort();
}

// fillers: the generated games of a longer catalogue (lib/games.js fillerGames).
function buildCdnContent(fillers = []) {
    const files = new Map();

    const packs = [];
    const entries = [];
    for (const dir of packFolders('skin')) {
        const pack = readPack(dir);
        const bytes = zipFiles(pack.files);
        files.set(`${CONTENT_FOLDER}/packs/${pack.name}.zip`, bytes);
        packs.push({ name: pack.name, url: `packs/${pack.name}.zip`, size: bytes.length, hash: version(bytes) });
        for (const entry of pack.spec.entries) {
            entries.push({ ...entry, pack: pack.name });
        }
    }
    const catalog = Buffer.from(`${JSON.stringify({ packs, entries }, null, 2)}\n`);
    files.set(`${CONTENT_FOLDER}/catalog.json`, catalog);
    files.set(`${CONTENT_FOLDER}/catalog.hash`, Buffer.from(`${version(catalog)}\n`));

    const bundles = [];
    for (const dir of packFolders('dlc')) {
        const pack = readPack(dir);
        const versions = pack.spec.versions;
        if (!Array.isArray(versions) || versions.length === 0) {
            throw new Error(`${dir}/pack.json: a content pack needs "versions"`);
        }
        const manifest = JSON.stringify({ name: pack.name, entries: pack.spec.entries }, null, 2);
        const bytes = zipFiles([['manifest.json', manifest], ...pack.files]);
        for (const { version: appVersion } of versions) {
            const folder = String(appVersion).replaceAll('.', '-');
            for (const platform of [...DLC_PLATFORMS, DEV_RUN_FOLDER]) {
                files.set(`${PRODUCTION_FOLDER}/dlc/${folder}/${platform}/${pack.name}`, bytes);
            }
        }
        bundles.push({ address: pack.name, bundleHash: version(bytes), versions });
    }
    files.set(`${PRODUCTION_FOLDER}/dlc/Catalog.json`, Buffer.from(`${JSON.stringify({ bundles }, null, 2)}\n`));

    for (const g of GAMES) {
        for (const [file, [width, height]] of Object.entries(ARTWORK)) {
            files.set(`${PRODUCTION_FOLDER}/games-live/${g.slug}/${file}`, picturePng({ width, height, rgba: gameColour(g), text: g.title }));
        }
        // The task chest asks a multilingual game for its thumbnail in the player's language.
        if (g.mobileMultilingual) {
            for (const locale of LOCALIZED_THUMBNAILS) {
                files.set(`${PRODUCTION_FOLDER}/games-live/${g.slug}/thumbnail_${locale}.png`, picturePng({ width: 128, height: 128, rgba: gameColour(g), text: g.title }));
            }
        }
    }
    // Thousands of generated games share one set of pictures: drawing each would take seconds.
    if (fillers.length > 0) {
        const shared = Object.entries(ARTWORK).map(([file, [width, height]]) => [file, picturePng({ width, height, rgba: FILLER_COLOUR, text: 'Slot' })]);
        for (const g of fillers) {
            for (const [file, bytes] of shared) {
                files.set(`${PRODUCTION_FOLDER}/games-live/${g.slug}/${file}`, bytes);
            }
        }
    }
    for (const [p, picture] of [...teaserPictures(PRODUCTION_FOLDER), ...tilePictures(PRODUCTION_FOLDER), ...slotRacePictures(PRODUCTION_FOLDER), ...plusLayerPictures(PRODUCTION_FOLDER), ...mailboxPictures(PRODUCTION_FOLDER), ...albumPictures(PRODUCTION_FOLDER)]) {
        files.set(p, picturePng(picture));
    }

    // Keys are CDN paths without the leading "/", as the client looks them up.
    const versions = Object.fromEntries([...files].map(([p, bytes]) => [p.slice(1), version(bytes)]));
    const cv = Buffer.from(`${JSON.stringify(versions, null, 2)}\n`);
    files.set(`${PRODUCTION_FOLDER}/cv.json`, cv);
    // The web host's stock avatars, which players and winner rows name; not CDN files, so
    // not in cv.json.
    for (let i = 0; i < DEFAULT_AVATARS; ++i) {
        const digest = crypto.createHash('sha256').update(`avatar-${i}`).digest();
        files.set(`/avatars/default/${i}.png`, picturePng({ width: 96, height: 96, rgba: [digest[0], digest[1], digest[2], 255], mark: 'face' }));
    }
    return { files, cvChecksum: version(cv) };
}

module.exports = { buildCdnContent, SOURCE_ROOT, DLC_PLATFORMS, ARTWORK };
