// Keyboard play, as on the desktop: nothing but the shortcuts reacts until the first Tab,
// Shift+Tab or arrow; then Tab and the arrows move among the lobby's commands or the board's cases
// in play, and Return, Enter or Space run what had the focus when they went down, once they are
// let go, never twice while held. V has a reader say the amounts still in play.

import { createHeldKey } from './held-key.js';
import { shortcutLetter } from './menus.js';

const ActivateKeys = new Set(['Enter', 'NumpadEnter', 'Space']);

// app: what the page offers the keys (main.js).
export function installKeys(app) {
    const held = createHeldKey(); // the activating key that went down, and where

    function plain(event) {
        return !event.altKey && !event.ctrlKey && !event.metaKey;
    }

    document.addEventListener('keydown', (event) => {
        const view = app.current();
        if ((view !== 'lobby' && view !== 'board') || app.boxOpen())
            return;

        const letter = shortcutLetter(event, app.shortcutLetters());
        if (letter) {
            event.preventDefault();
            if (!app.blocked())
                app.shortcut(letter);
            return;
        }
        if (event.code === 'F10' && !event.shiftKey && plain(event)) {
            event.preventDefault();
            app.menus().focusBar();
            return;
        }
        if (app.menus().contains(event.target) && event.key !== 'Tab')
            return; // the menus take their own keys

        if (ActivateKeys.has(event.code) && plain(event)) {
            const target = document.activeElement;
            if (!app.activatable(target))
                return;
            event.preventDefault(); // a native button would click now, and again with each repeat
            held.press(event, target);
            return;
        }

        let move = null;
        if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey)
            move = event.shiftKey ? 'previous' : 'next';
        else if (plain(event) && !event.shiftKey) {
            move = { ArrowRight: 'right', ArrowLeft: 'left', ArrowDown: 'down', ArrowUp: 'up' }[event.key] ?? null;
        }
        if (move) {
            // Tab goes round the game's own controls, as in the desktop's window.
            event.preventDefault();
            if (!app.blocked())
                app.move(move);
            return;
        }

        if (event.code === 'KeyV' && plain(event) && !event.shiftKey && !event.repeat && view === 'board') {
            if (app.keyboardPlay() && !app.blocked()) {
                event.preventDefault();
                app.readAmounts();
            }
        }
    });

    document.addEventListener('keyup', (event) => {
        if (!ActivateKeys.has(event.code))
            return;
        const down = held.release(event);
        if (down) {
            event.preventDefault(); // Space clicks a button on its way up
            if (down.focused && !app.boxOpen() && !app.blocked())
                app.activate(down.target);
        } else if (app.activatable(event.target)) {
            event.preventDefault(); // a key that went down elsewhere (in a box just closed) runs nothing
        }
    });
}
