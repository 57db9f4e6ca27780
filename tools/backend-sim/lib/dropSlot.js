'use strict';

// The emulator's drop slot: a timed event (heartbeat type "drop-slot") during which the
// backend drops rewards to players who play. Every DROP_EVERY_ROUNDS-th round of a game
// session (lib/rounds.js) and every POST /__sim/drop makes a collectable drop of the session's
// game and bet, kept per player and pushed as "suite_user_drop-slot-win" (one drop).
// "drop-slot/collect" credits the reward's chips and marks the drop Collected.
//
//   drop: {"id", "status" 0 collectable / 1 collected, "bet_size", "slot_slug", "reward"}

const { GAMES } = require('./games');

const SLUG = 'drop-slot-spring';
// The event's slot, which the lobby teaser starts.
const EVENT_SLOT = 'lucky-sevens';
const EVENT_SLOTS = ['lucky-sevens', 'book-of-vantaro', 'gold-tower'];
const DROP_EVERY_ROUNDS = 4;
const REWARD_CHIPS = 250000;

// The heartbeat's entry of the event.
function dropEvent({ start, end }) {
    return {
        slug: SLUG,
        event_type: 'drop-slot',
        sub_type: '',
        order: 5,
        start,
        end,
        outputData: { slot: EVENT_SLOT },
        settings: {},
        mobileTeasers: {},
    };
}

function dropsOf(state, playerId) {
    state.dropSlot ??= { next: 1, drops: new Map() };
    if (!state.dropSlot.drops.has(playerId)) {
        state.dropSlot.drops.set(playerId, []);
    }
    return state.dropSlot.drops.get(playerId);
}

function data(state, player, { collectableOnly = false } = {}) {
    const drops = dropsOf(state, player.id).filter((drop) => !collectableOnly || drop.status === 0);
    return { DropSlots: drops, EventSlots: EVENT_SLOTS };
}

// A new collectable drop for the player, of the game and bet given.
function makeDrop(state, playerId, { slot, bet }) {
    dropsOf(state, playerId);
    const drop = {
        id: `drop-${state.dropSlot.next++}`,
        status: 0,
        bet_size: String(bet ?? 0),
        slot_slug: slot ?? EVENT_SLOT,
        reward: { type: 'chips', amount: String(REWARD_CHIPS) },
    };
    dropsOf(state, playerId).push(drop);
    return drop;
}

function push(sockets, playerId, drop) {
    const message = { s: 'suite', target: 'user', type: 'drop-slot-win', payload: drop };
    return sockets.push({ userId: playerId, event: 'message', args: [message] });
}

// Makes and pushes a drop; the push's delivery count with the drop.
async function dropFor(state, sockets, playerId, where) {
    const drop = makeDrop(state, playerId, where);
    const { delivered } = await push(sockets, playerId, drop);
    return { delivered, drop };
}

// After a round of a session: a drop every DROP_EVERY_ROUNDS-th round while the event runs
// (not ended through POST /__sim/events), else null.
function afterRound(state, sockets, session) {
    const ended = (state.endedEvents ?? []).includes(SLUG);
    if (ended || session.rounds % DROP_EVERY_ROUNDS !== 0) {
        return null;
    }
    const game = GAMES.find((g) => g.id === session.gameId);
    return dropFor(state, sockets, session.userId, { slot: game?.slug, bet: session.bet });
}

// The error envelope fields of a refused collect, or the collected drop.
function collect(state, player, id) {
    if (typeof id !== 'string' || id === '') {
        return { error: { code: 400, message: 'missing fields: dropSlotId' } };
    }
    const drop = dropsOf(state, player.id).find((d) => d.id === id);
    if (!drop) {
        return { error: { code: 404, message: 'Unknown drop' } };
    }
    if (drop.status === 0) {
        player.chips += Number(drop.reward.amount);
        drop.status = 1;
    }
    return { drop };
}

module.exports = {
    SLUG,
    EVENT_SLOT,
    EVENT_SLOTS,
    DROP_EVERY_ROUNDS,
    REWARD_CHIPS,
    dropEvent,
    data,
    makeDrop,
    dropFor,
    afterRound,
    collect,
};
