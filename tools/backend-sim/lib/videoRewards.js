'use strict';

// Rewarded videos: the rewards a video can bring with their weights, and each player's video
// allowance (at most VIDEOS_PER_DAY, one every COOLDOWN_SECONDS), kept on the player record.

const { now } = require('./players');

const VIDEOS_PER_DAY = 10;
const COOLDOWN_SECONDS = 300;

const REWARDS = [
    { type: 'chips', amount: '25000', weight: 50 },
    { type: 'chips', amount: '100000', weight: 15 },
    { type: 'rudevav-joker', amount: '2', weight: 20 },
    { type: 'xpbooster', multiplier: '2', duration: 900, weight: 10 },
    { type: 'freespins', amount: '5', extra: '5000', weight: 5 },
];

function videosOf(player) {
    const today = Math.floor(now() / 86400);
    if (!player.videos || player.videos.day !== today) {
        player.videos = { day: today, watched: 0, nextAt: player.videos?.nextAt ?? 0 };
    }
    return player.videos;
}

// {video, nextVideo}: whether a video may be watched now and the seconds until the next one.
function status(player) {
    if (player.videoLimitedFor !== undefined) {
        return { video: false, nextVideo: player.videoLimitedFor };
    }
    const videos = videosOf(player);
    if (videos.watched >= VIDEOS_PER_DAY) {
        return { video: false, nextVideo: (Math.floor(now() / 86400) + 1) * 86400 - now() };
    }
    const wait = Math.max(0, videos.nextAt - now());
    return { video: wait === 0, nextVideo: wait };
}

function book(player) {
    const videos = videosOf(player);
    videos.watched += 1;
    videos.nextAt = now() + COOLDOWN_SECONDS;
}

// One reward drawn by weight, and the others in list order; the reward is credited.
function draw(player, random = Math.random) {
    const total = REWARDS.reduce((sum, r) => sum + r.weight, 0);
    let pick = random() * total;
    let index = REWARDS.findIndex((r) => (pick -= r.weight) < 0);
    if (index < 0) {
        index = REWARDS.length - 1;
    }
    const strip = ({ weight, ...reward }) => reward;
    const reward = strip(REWARDS[index]);
    if (reward.type === 'chips') {
        player.chips += Number(reward.amount);
    } else if (reward.type === 'rudevav-joker') {
        player.jokers += Number(reward.amount);
    }
    return { reward, otherRewards: REWARDS.filter((_, i) => i !== index).map(strip) };
}

function rewardList() {
    const total = REWARDS.reduce((sum, r) => sum + r.weight, 0);
    return REWARDS.map((r) => ({ ...r, chance: r.weight / total }));
}

module.exports = { VIDEOS_PER_DAY, COOLDOWN_SECONDS, REWARDS, status, book, draw, rewardList };
