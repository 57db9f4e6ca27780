'use strict';

// The Plus layer's pictures for the client's development sample (theme "slot-race", items
// "plus-normal" and "plus-normal-double", whose double-offer picture reads "double-chips" for
// "normal"): "plus-layers/<theme>/<slug>.png" and the logo "plus-layers/<theme>/logo_<lang>.png".

const THEME = 'slot-race';
const SLUGS = ['plus-normal', 'plus-double-chips-double'];
const LOGOS = { en: 'Plus', de: 'Plus' };

// [path, picture description (lib/pictures.js)] of every picture below the production folder.
function plusLayerPictures(productionFolder) {
    const base = `${productionFolder}/plus-layers/${THEME}`;
    const pictures = SLUGS.map((slug, i) => [`${base}/${slug}.png`, { width: 260, height: 200, rgba: [120 + 60 * i, 60, 160, 255], mark: 'chip' }]);
    for (const [language, text] of Object.entries(LOGOS)) {
        pictures.push([`${base}/logo_${language}.png`, { width: 160, height: 80, rgba: [60, 40, 140, 255], text }]);
    }
    return pictures;
}

module.exports = { THEME, plusLayerPictures };
