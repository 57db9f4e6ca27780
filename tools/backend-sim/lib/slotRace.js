'use strict';

// The emulator's slot race: the heartbeat event "competitions2" / "SLOT-RACE" naming the
// competition server "/competitions/slot-race/", its teaser pictures, and each player's flags
// (the inventory item "slot-race", 3 at the start) with the flag ladder they climb. A level is
// "reward-collectable" once the flags reach it, "reward-collected" once booked, else
// "reward-locked"; booking a collectable level credits its chips. Each finished race gives
// FLAGS_PER_RACE flags.


const SLUG = 'slot-race-helmets';
const THEME = 'helmets';
const START_FLAGS = 3;
const FLAGS_PER_RACE = 2;
const LOCALES = Object.freeze(['en', 'de']);
const LEVELS = Object.freeze([
    { Level: 1, Flags: 5, Amount: 50000 },
    { Level: 2, Flags: 10, Amount: 100000 },
    { Level: 3, Flags: 20, Amount: 250000 },
]);

// The heartbeat's entry; host is the emulator's own "host:port".
function slotRaceEvent({ start, end }, host) {
    // Required here: lib/competitions.js needs lib/players.js, which needs this file.
    const { pathOf } = require('./competitions');
    const socket = `ws://${host}${pathOf('slot-race')}`;
    return {
        slug: SLUG,
        event_type: 'competitions2',
        sub_type: 'SLOT-RACE',
        order: 4,
        start,
        end,
        outputData: { socket, socket_dev: socket, theme: THEME },
        settings: {},
        mobileTeasers: {},
    };
}

const TEASER_TITLES = { en: 'Slot Race', de: 'Slot-Rennen' };

// [path, picture description (lib/pictures.js)] of every teaser picture below the CDN's
// production folder.
function slotRacePictures(productionFolder) {
    const base = `${productionFolder}/events/${SLUG}/${THEME}`;
    const pictures = LOCALES.map((locale) => [`${base}/bigteaser/bigteaser_${locale}.png`, { width: 320, height: 180, rgba: [200, 40, 40, 255], text: TEASER_TITLES[locale] }]);
    pictures.push([`${base}/lobbyteaser/lobbyteaser_en.png`, { width: 240, height: 240, rgba: [200, 120, 40, 255], text: TEASER_TITLES.en }]);
    return pictures;
}

function raceOf(player) {
    player.slotRace ??= { flags: START_FLAGS, booked: new Set() };
    return player.slotRace;
}

function flags(player) {
    return raceOf(player).flags;
}

function stateOf(player, level) {
    const own = raceOf(player);
    if (own.booked.has(level.Level)) {
        return 'reward-collected';
    }
    return own.flags >= level.Flags ? 'reward-collectable' : 'reward-locked';
}

function ladder(player) {
    return LEVELS.map((level) => ({
        Level: level.Level,
        Flags: level.Flags,
        State: stateOf(player, level),
        Reward: { Type: 'chips', Amount: String(level.Amount) },
    }));
}

// The answer of "competitions2/initial" and of a booking.
function initialData(player) {
    return { Visible: true, Config: { Rewards: ladder(player), AdditionalRewards: [], TrackedOnlyGui: false } };
}

// Books a collectable level; the chips credited, or null when the level is not collectable.
function book(player, level) {
    const found = LEVELS.find((l) => l.Level === level);
    if (!found || stateOf(player, found) !== 'reward-collectable') {
        return null;
    }
    raceOf(player).booked.add(level);
    player.chips += found.Amount;
    return found.Amount;
}

// A finished race of the player; the flags won.
function finishRace(player) {
    raceOf(player).flags += FLAGS_PER_RACE;
    return FLAGS_PER_RACE;
}

// Whether the player has a level to book.
function hasCollectable(player) {
    return LEVELS.some((level) => stateOf(player, level) === 'reward-collectable');
}

module.exports = { SLUG, THEME, LEVELS, FLAGS_PER_RACE, slotRaceEvent, slotRacePictures, flags, initialData, book, finishRace, hasCollectable };
