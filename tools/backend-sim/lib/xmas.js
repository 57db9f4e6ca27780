'use strict';

// The Christmas events of the scenarios "xmas", "xmas-win", "xmas-gift-unknown-game" and
// "user-actions-perform-fails" (player.xmasEvents), kept on the player record:
// - "XMAS-GIFT": the heartbeat's "xmasGift" names the gifted game (player.xmasGiftSlug, else
//   "lucky-sevens"); "xmas-gift/claim" books it once and makes the game golden for 7 days
//   (lib/goldenSlots.js); a gift outside the catalogue is refused with status 400.
// - "raffle-item"/"xmas23": the Christmas lottery with its remote lobby teaser (open_feature
//   "raffle-item"); "raffle-item/get" answers the player's raffle items ({"Data": {"Amount"}}).
// The draw itself is the user-actions event (lib/userActions.js).

const goldenSlots = require('./goldenSlots');

const GIFT_GAME = 'lucky-sevens';
const RAFFLE_ITEMS = 12;
const RAFFLE_TEASER_ASSET = 'teasers/xmas-lottery/bg_{locale}.png';

function giftSlug(player) {
    return player.xmasGiftSlug ?? GIFT_GAME;
}

// The heartbeat's "xmasGift" member.
function giftBlock(player) {
    return { booked: player.xmasGiftBooked === true, goldenSlot: { gameSlug: giftSlug(player) } };
}

// The two event entries of the Christmas scenarios; none for other players.
function xmasEvents({ start, end }, player) {
    if (!player?.xmasEvents) {
        return [];
    }
    return [
        { slug: 'xmas-gift-2026', event_type: 'XMAS-GIFT', sub_type: '', order: 7, start, end, outputData: {}, settings: {}, mobileTeasers: {} },
        {
            slug: 'raffle-xmas23',
            event_type: 'raffle-item',
            sub_type: 'xmas23',
            order: 8,
            start,
            end,
            outputData: {},
            settings: {},
            mobileTeasers: { _lobbyteaser: { Asset: RAFFLE_TEASER_ASSET, Prefab: 'RemoteImage', Priority: 5, Action: 'open_feature', Param: 'raffle-item' } },
        },
    ];
}

// "xmas-gift/claim": {} or {error: [status, code, message]}.
function claim(state, sockets, player) {
    const slug = giftSlug(player);
    if (!goldenSlots.isGame(slug)) {
        return { error: [400, 404, `Unknown slot: ${slug}`] };
    }
    if (!player.xmasGiftBooked) {
        player.xmasGiftBooked = true;
        goldenSlots.grant(state, sockets, player, slug);
    }
    return {};
}

function raffleItems(player) {
    return { Data: { Amount: player.raffleItems ?? RAFFLE_ITEMS } };
}

module.exports = { GIFT_GAME, RAFFLE_ITEMS, RAFFLE_TEASER_ASSET, giftBlock, xmasEvents, claim, raffleItems };
