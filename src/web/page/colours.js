// The page's colours from the design: the light face the design was drawn on, on every system,
// and the keyboard's focus frame on the cases.

import * as design from './design.js';

// The design's light face on every system, and a keyboard focus frame that stands out on the dark
// case blocks: the highlight, lightened as the desktop lightens it until it has 3 : 1 against them.
export function paintClassicColours() {
    const root = document.documentElement.style;
    root.setProperty('--face', design.classic.face);
    root.setProperty('--text', design.classic.text);
    root.setProperty('--highlight', design.classic.highlight);
    let mark = rgb(design.classic.highlight);
    const block = rgb(design.board.caseLabel.background);
    for (let step = 0; step < 8 && contrast(mark, block) < 3; ++step)
        mark = lighter(mark, 1.15);
    root.setProperty('--focus-mark', `rgb(${mark.map(Math.round).join(' ')})`);
}

function rgb(hex) {
    const n = parseInt(hex.replace('#', ''), 16);
    return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

function contrast(a, b) {
    const luminance = (c) => {
        const [r, g, bl] = c.map((v) => {
            const s = v / 255;
            return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    };
    const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (hi + 0.05) / (lo + 0.05);
}

// Brighter in HSV's value; past full value, less saturated instead, as the desktop's toolkit does.
function lighter([r, g, b], factor) {
    const max = Math.max(r, g, b);
    const span = max - Math.min(r, g, b);
    let value = max * factor;
    let saturation = max ? span / max : 0;
    if (value > 255) {
        saturation = Math.max(0, saturation - (value - 255) / 255);
        value = 255;
    }
    let hue = 0; // in sixths of the circle
    if (span) {
        if (max === r)
            hue = ((g - b) / span + 6) % 6;
        else if (max === g)
            hue = (b - r) / span + 2;
        else
            hue = (r - g) / span + 4;
    }
    const chroma = value * saturation;
    const x = chroma * (1 - Math.abs((hue % 2) - 1));
    const sextants = [[chroma, x, 0], [x, chroma, 0], [0, chroma, x], [0, x, chroma], [x, 0, chroma], [chroma, 0, x]];
    return sextants[Math.floor(hue) % 6].map((c) => c + value - chroma);
}
