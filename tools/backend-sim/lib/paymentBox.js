'use strict';

// The payment box: five bonus chests per player that real-money payments fill. A new player
// has the active chest "paymentbox_2" at 40 %, "paymentbox_3" next in the active list and three
// open chests, among them the Christmas chest "paymentbox_6" (index above 4). Each paid close
// moves the active chest on by 40 points ("collectable" at 100) and pushes
// "suite_user_payment-box" {"payload": {progress, status, displaySidebar, boxBought}}. A collect
// turns the collectable chest "collected" (its chips are credited) and the next one "active".
// The player field "paymentBoxReady" (scenario "payment-box-ready") starts the active chest
// collectable.

const STEP = 40;

function rewards(chips) {
    return [
        { type: 'chips', amount: String(chips) },
        { type: 'rudevav-joker', amount: '2' },
        { type: 'xpbooster', multiplier: '2', duration: 1800 },
    ];
}

function chest(order, index, name, status, progress, chips) {
    return {
        order,
        name,
        type: `paymentbox_${index}`,
        progress,
        status,
        rewards: rewards(chips),
        info: [[`${chips} Chips`], ['2 Rudevav jokers'], ['XP booster 30 min']],
    };
}

function boxesOf(player) {
    if (!player.paymentBox) {
        const ready = player.paymentBoxReady === true;
        player.paymentBox = {
            active: [
                chest(2, 2, 'Silver Chest', ready ? 'collectable' : 'active', ready ? 100 : 40, 50000),
                chest(3, 3, 'Gold Chest', 'open', 0, 100000),
            ],
            open: [
                chest(1, 1, 'Bronze Chest', 'collected', 100, 25000),
                chest(4, 4, 'Diamond Chest', 'open', 0, 250000),
                chest(5, 6, 'Christmas Chest', 'open', 0, 500000),
            ],
        };
    }
    return player.paymentBox;
}

function data(player) {
    const boxes = boxesOf(player);
    return { data: { isFeatureEnabled: true, active: boxes.active, open: boxes.open } };
}

// Collects the collectable chest: {data} or {error}.
function collect(player) {
    const boxes = boxesOf(player);
    const ready = boxes.active.findIndex((c) => c.status === 'collectable');
    if (ready < 0) {
        return { error: 'No chest to collect' };
    }
    const [collected] = boxes.active.splice(ready, 1);
    collected.status = 'collected';
    boxes.open.push(collected);
    const chips = collected.rewards.find((r) => r.type === 'chips');
    if (chips) {
        player.chips += Number(chips.amount);
    }
    if (boxes.active.length > 0) {
        boxes.active[0].status = 'active';
    }
    return data(player);
}

// A granted close: the active chest moves on and the move is pushed.
function onPurchaseClosed(sockets, player) {
    const boxes = boxesOf(player);
    const active = boxes.active.find((c) => c.status === 'active');
    if (!active) {
        return Promise.resolve();
    }
    active.progress = Math.min(100, active.progress + STEP);
    if (active.progress >= 100) {
        active.status = 'collectable';
    }
    const message = {
        s: 'suite',
        target: 'user',
        type: 'payment-box',
        payload: { progress: active.progress, status: active.status, displaySidebar: true, boxBought: true },
    };
    if (!sockets) {
        return Promise.resolve();
    }
    return sockets.push({ userId: player.id, event: 'message', args: [message] }).catch(() => {});
}

module.exports = { STEP, data, collect, onPurchaseClosed, boxesOf };
