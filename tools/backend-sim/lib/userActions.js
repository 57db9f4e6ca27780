'use strict';

// The user-actions family: one-off actions of a player that "user-actions/status" reports and
// "user-actions/perform" carries out, kept on the player record (so /__sim/reset forgets it).
//
// - "welcome-zq2-layer" (scenario "welcome-layer"): while not performed, the heartbeat lists
//   the welcome package as "welcomeZq2"; the perform credits it once and ends the listing.
// - "xmas23" (scenarios "xmas", "xmas-win", ...): the Christmas lottery's draw. The event entry
//   "user-actions"/"xmas23" carries the outcome in its settings and a remote lobby teaser that
//   opens the feature "user-actions"; the status lists three consolation groups of cosmetics;
//   a perform with one of their ids grants that group once (later performs answer "done").

const WELCOME = 'welcome-zq2-layer';
const XMAS = 'xmas23';
const WELCOME_REWARDS = [{ type: 'chips', amount: '50000' }];
const TEASER_ASSET = 'teasers/xmas-draw/bg_{locale}.png';

const cosmetic = (subType, data) => ({ type: 'cosmetic', subType, data, amount: '1' });
const GROUPS = [
    { Id: 1, Rewards: [{ type: 'avatar', data: '/avatars/default/5.png', amount: '1' }, cosmetic('hat', 'hat-crown'), cosmetic('frame', 'frame-gold'), cosmetic('effect', 'effect-sparkle')] },
    { Id: 2, Rewards: [{ type: 'avatar', data: '/avatars/default/7.png', amount: '1' }, cosmetic('hat', 'hat-cowboy'), cosmetic('frame', 'frame-neon'), cosmetic('effect', 'effect-sparkle')] },
    { Id: 3, Rewards: [{ type: 'avatar', data: '/avatars/default/9.png', amount: '1' }, cosmetic('hat', 'hat-crown'), cosmetic('frame', 'frame-neon'), cosmetic('effect', 'effect-sparkle')] },
];

function actionsOf(player) {
    if (!player.userActions) {
        player.userActions = { performed: {} };
    }
    return player.userActions;
}

// The heartbeat's "welcomeZq2" member while the player has the welcome package and has not been
// welcomed; an empty object otherwise.
function welcomeBlock(player) {
    return player.welcomeLayer && !actionsOf(player).performed[WELCOME] ? { welcomeZq2: WELCOME_REWARDS } : {};
}

// The event entry of the scenario's lottery outcome, or none.
function userActionsEvent({ start, end }, player) {
    if (!player?.xmasOutcome) {
        return null;
    }
    return {
        slug: 'user-actions-xmas23',
        event_type: 'user-actions',
        sub_type: XMAS,
        order: 6,
        start,
        end,
        outputData: {},
        settings: { outcome: player.xmasOutcome },
        mobileTeasers: { _lobbyteaser: { Asset: TEASER_ASSET, Prefab: 'RemoteImage', Priority: 4, Action: 'open_feature', Param: 'user-actions' } },
    };
}

function data(player, action) {
    const done = actionsOf(player).performed[action];
    return {
        Status: done ? 'done' : 'open',
        UserParticipated: action === XMAS && Boolean(player.xmasOutcome),
        Rewards: action === WELCOME ? WELCOME_REWARDS : [],
        SelectableRewards: action === XMAS && !done ? GROUPS : [],
    };
}

// {"Data": ...} of "user-actions/status"; an unknown action answers status 400.
function status(player, body) {
    if (![WELCOME, XMAS].includes(body.action)) {
        return { error: [400, 400, `unknown action: ${body.action}`] };
    }
    return { Data: data(player, body.action) };
}

// Carries the action out once: the welcome package credits its chips, the lottery books the
// chosen group's cosmetics. Returns {Data} or {error: [http, code, message]}.
function perform(player, body) {
    const actions = actionsOf(player);
    if (body.action === WELCOME) {
        if (!actions.performed[WELCOME]) {
            actions.performed[WELCOME] = true;
            player.chips += Number(WELCOME_REWARDS[0].amount);
        }
        return { Data: data(player, WELCOME) };
    }
    if (body.action === XMAS) {
        const group = GROUPS.find((g) => g.Id === body.rewardGroupId);
        if (!group) {
            return { error: [400, 400, `unknown rewardGroupId: ${body.rewardGroupId}`] };
        }
        if (!actions.performed[XMAS]) {
            actions.performed[XMAS] = group.Id;
            actions.granted = group.Rewards;
        }
        return { Data: { ...data(player, XMAS), Rewards: actions.granted } };
    }
    return { error: [400, 400, `unknown action: ${body.action}`] };
}

module.exports = { WELCOME, XMAS, GROUPS, TEASER_ASSET, welcomeBlock, userActionsEvent, status, perform };
