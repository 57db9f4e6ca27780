'use strict';

// The football event of the scenario "world-cup" (player.worldCup), kept on the player record
// (so /__sim/reset forgets it). The event entry "world-cup-2026" lists one open match "DE" –
// "FR" 10 minutes after the player was made (the default player's geoCountry is "DE") and one
// "collectable" stake; the largest multiplier is 2.
//
//   "world-cup/get/all"           {"data": {Configs, WorldCups, Countries, CountriesIso3, MaxMultiplier}}
//   "world-cup/collectables/get"  {"data": [<settled stake>...]} ("collectable" or "loose")
//   "world-cup/collect"           {"worldCupId"} -> {"data": <stake>}: a won stake credits its
//                                 reward once and becomes "collected", a lost one "acknowledged"
//
// POST /__sim/world-cup {"result": "win"|"loose", "userId"?} settles a new stake of the match
// and pushes "suite_user_world-cup-win" or "suite_user_world-cup-loose" to the player.

const { now, pushWallet } = require('./players');

const EVENT_SLUG = 'world-cup-2026';
const MAX_MULTIPLIER = 2;
const KICK_OFF_SECONDS = 600;
const COUNTRIES = { DE: 'Germany', FR: 'France' };
const COUNTRIES_ISO3 = { DE: 'GER', FR: 'FRA' };

function stake(id, status) {
    return { Id: id, Multiplier: MAX_MULTIPLIER, Purchase_amount: 25000, Reward_amount: status === 'loose' ? 0 : 50000, Reward_type: 'chips', Status: status };
}

function cupOf(player) {
    if (!player.worldCupState) {
        player.worldCupState = {
            match: { Match_start: now() + KICK_OFF_SECONDS, Team_1: 'DE', Team_2: 'FR', Points_team_1: 1, Points_team_2: 0, Status: 'open' },
            stakes: [stake(1, 'collectable')],
        };
    }
    return player.worldCupState;
}

function entry(cup, s) {
    return { Config: cup.match, WorldCup: s };
}

// The heartbeat's entry for players of the scenario; none for others.
function worldCupEvent({ start, end }, player) {
    if (!player?.worldCup) {
        return null;
    }
    return { slug: EVENT_SLUG, event_type: 'world-cup', sub_type: '', order: 9, start, end, outputData: {}, settings: {}, mobileTeasers: {} };
}

function getAll(player) {
    const cup = cupOf(player);
    return {
        data: {
            Configs: [cup.match],
            WorldCups: cup.stakes.map((s) => entry(cup, s)),
            Countries: COUNTRIES,
            CountriesIso3: COUNTRIES_ISO3,
            MaxMultiplier: MAX_MULTIPLIER,
        },
    };
}

function collectables(player) {
    const cup = cupOf(player);
    return { data: cup.stakes.filter((s) => s.Status === 'collectable' || s.Status === 'loose').map((s) => entry(cup, s)) };
}

// {data} or {error: [status, code, message]}.
function collect(state, sockets, player, body) {
    const cup = cupOf(player);
    const found = cup.stakes.find((s) => s.Id === body.worldCupId);
    if (!found) {
        return { error: [400, 404, `unknown worldCupId: ${body.worldCupId}`] };
    }
    if (found.Status === 'collectable') {
        found.Status = 'collected';
        player.chips += found.Reward_amount;
        pushWallet(sockets, player).catch(() => {});
    } else if (found.Status === 'loose') {
        found.Status = 'acknowledged';
    }
    return { data: entry(cup, found) };
}

// POST /__sim/world-cup: a new settled stake, pushed to the player.
async function settle(sockets, player, request) {
    if (request.result !== 'win' && request.result !== 'loose') {
        throw new Error('"result" must be "win" or "loose"');
    }
    const cup = cupOf(player);
    const settled = stake(Math.max(0, ...cup.stakes.map((s) => s.Id)) + 1, request.result === 'win' ? 'collectable' : 'loose');
    cup.stakes.push(settled);
    const type = `world-cup-${request.result}`;
    const message = { s: 'suite', target: 'user', type, payload: { worldCupId: settled.Id } };
    const { delivered } = await sockets.push({ userId: player.id, event: 'message', args: [message] });
    return { delivered, userId: player.id, worldCupId: settled.Id };
}

module.exports = { EVENT_SLUG, MAX_MULTIPLIER, worldCupEvent, getAll, collectables, collect, settle };
