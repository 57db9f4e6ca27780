'use strict';

// The running event whose teaser data describes teasers for the client to show (its
// "mobileTeasers"): two rotating banners and one lobby teaser, each with the picture address
// the client loads ("{locale}" stands for the two-letter locale) and a teaser action. Every
// teaser folder holds, per locale, the background "bg_<locale>.png" and the button
// "button_<locale>.png", so the same folder also serves as the Asset of a full-screen teaser
// (Asset + "/bg_" + locale + ".png").
//
// POST /__sim/events {"ended": [slug, ...]} makes the heartbeat leave those events out
// ({"ended": []} brings them back); /__sim/reset forgets it.

const SLUG = 'remote-teasers-spring';
const FOLDER = 'teasers';
const LOCALES = ['en', 'de'];

// Teaser folder -> [width, height] of its background, its colour, and the texts its background
// and button show per locale.
const TEASERS = {
    'spring-slots': { size: [960, 320], rgba: [46, 160, 67, 255], title: { en: 'Spring Slots', de: 'Frühlings-Slots' }, button: { en: 'Play now', de: 'Jetzt spielen' } },
    'club-week': { size: [960, 320], rgba: [40, 90, 200, 255], title: { en: 'Club Week', de: 'Club-Woche' }, button: { en: 'To the shop', de: 'Zum Shop' } },
    'golden-hour': { size: [300, 420], rgba: [230, 170, 30, 255], title: { en: 'Golden Hour', de: 'Goldene Stunde' }, button: { en: 'Play now', de: 'Jetzt spielen' } },
    // The Christmas scenarios' lobby teasers (lib/userActions.js, lib/xmas.js).
    'xmas-draw': { size: [300, 420], rgba: [190, 30, 45, 255], title: { en: 'Lottery draw', de: 'Lotterie-Ziehung' }, button: { en: 'Open', de: 'Öffnen' } },
    'xmas-lottery': { size: [300, 420], rgba: [30, 120, 60, 255], title: { en: 'Xmas Lottery', de: 'Weihnachtslotterie' }, button: { en: 'Open', de: 'Öffnen' } },
};
const BUTTON_SIZE = [360, 120];

function asset(name) {
    return `${FOLDER}/${name}`;
}

function picture(name) {
    return `${asset(name)}/bg_{locale}.png`;
}

// The scenario "web-offer": the lobby teaser opens this page of the static host in the web
// layer instead of starting a game.
const WEB_OFFER_PAGE = '/static/weblayer/offer.html';

function teaserData(webOfferUrl = null) {
    const lobby = webOfferUrl
        ? { Asset: picture('golden-hour'), Prefab: 'RemoteImage', Priority: 3, Action: 'open_weblayer', Param: webOfferUrl }
        : { Asset: picture('golden-hour'), Prefab: 'RemoteImage', Priority: 3, Action: 'start_game', Param: 'golden-sevens' };
    return {
        _rotationteaser: [
            { Asset: picture('spring-slots'), Prefab: 'RemoteImage', Priority: 1, Action: 'start_game', Param: 'book-of-vantaro' },
            { Asset: picture('club-week'), Prefab: 'RemoteImage', Priority: 2, Action: 'open_shop', Param: 'chips' },
        ],
        _lobbyteaser: lobby,
    };
}

function teaserEvent(start, end, webOfferUrl = null) {
    return {
        slug: SLUG,
        event_type: 'remote-teasers',
        sub_type: 'spring',
        order: 4,
        start,
        end,
        outputData: {},
        settings: {},
        mobileTeasers: teaserData(webOfferUrl),
    };
}

// [CDN path, picture description (lib/pictures.js)] of every teaser picture, below the
// production folder.
function teaserPictures(productionFolder) {
    const pictures = [];
    for (const [name, { size, rgba, title, button }] of Object.entries(TEASERS)) {
        for (const locale of LOCALES) {
            const base = `${productionFolder}/${asset(name)}`;
            pictures.push([`${base}/bg_${locale}.png`, { width: size[0], height: size[1], rgba, text: title[locale] }]);
            pictures.push([`${base}/button_${locale}.png`, { width: BUTTON_SIZE[0], height: BUTTON_SIZE[1], rgba, text: button[locale] }]);
        }
    }
    return pictures;
}

// The control body {"ended": [slug, ...]}; throws for anything else.
function endedSlugs(json) {
    const ended = json?.ended;
    if (!Array.isArray(ended) || !ended.every((slug) => typeof slug === 'string')) {
        throw new Error('events needs "ended": a list of event slugs');
    }
    return ended;
}

module.exports = { WEB_OFFER_PAGE, SLUG, LOCALES, TEASERS, teaserData, teaserEvent, teaserPictures, endedSlugs };
