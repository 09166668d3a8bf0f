// The game's boxes: one modal dialog, named by its text, answered by a button, by Return, Enter or
// Space let go on a button, or by Escape let go (No, or OK). A native button clicks as Return goes
// down and again with each repeat: a player holding Return on a stage's last case would accept the
// offer that the case brings. So a key answers only when it comes up, and only if it went down in
// this box, on the button that still has the focus.

import { createHeldKey } from './held-key.js';

const AnswerKeys = new Set(['Enter', 'NumpadEnter', 'Space', 'Escape']);

export function createBoxes({ dialog, announcer, drawView }) {
    const text = dialog.querySelector('#box-text');
    const yes = dialog.querySelector('#box-yes');
    const no = dialog.querySelector('#box-no');
    const ok = dialog.querySelector('#box-ok');
    let answer = null; // resolves the open box
    const held = createHeldKey(); // the key that went down in the box
    let closedAt = -Infinity; // when the last box closed (performance.now())

    function close(result) {
        if (!answer)
            return;
        const resolve = answer;
        answer = null;
        held.forget();
        dialog.close();
        closedAt = performance.now();
        resolve(result);
    }

    function escapeAnswer() {
        close(false); // No; an OK box has nothing else to say
    }

    dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
            // Round the box's buttons, as in a desktop box: past the last one a modal dialog
            // would let the focus out to the browser, and a reader would lose the box.
            event.preventDefault();
            const buttons = [yes, no, ok].filter((button) => !button.hidden);
            const at = buttons.indexOf(document.activeElement);
            const step = event.shiftKey ? -1 : +1;
            buttons[(at + step + buttons.length) % buttons.length].focus();
            return;
        }
        if (!AnswerKeys.has(event.code) || event.altKey || event.ctrlKey || event.metaKey)
            return;
        event.preventDefault(); // no click on the way down, no cancel
        event.stopPropagation();
        held.press(event, document.activeElement);
    });
    dialog.addEventListener('keyup', (event) => {
        if (!AnswerKeys.has(event.code))
            return;
        event.preventDefault(); // Space clicks a button on its way up
        event.stopPropagation();
        const down = held.release(event);
        if (!down)
            return;
        if (event.code === 'Escape')
            escapeAnswer();
        else if (down.focused && down.target.closest('#box'))
            down.target.click();
    });
    // The platform's own way out (a phone's back gesture): the same as Escape.
    dialog.addEventListener('cancel', (event) => {
        event.preventDefault();
        escapeAnswer();
    });
    yes.addEventListener('click', () => close(true));
    no.addEventListener('click', () => close(false));
    ok.addEventListener('click', () => close(true));

    return {
        get open() {
            return answer !== null;
        },
        // The logic's box: draws the view it brings first, so that the board behind the box shows
        // what led to it, then waits for the answer. True for Yes and OK.
        box({ kind, text: message, view }) {
            announcer.hold();
            if (view)
                drawView(view);
            const before = document.activeElement;
            text.textContent = message;
            const asking = kind === 'yesno';
            yes.hidden = !asking;
            no.hidden = !asking;
            ok.hidden = asking;
            const show = () => {
                dialog.showModal();
                (asking ? yes : ok).focus();
            };
            return new Promise((resolve) => {
                answer = resolve;
                // A box that follows another at once ("SOLD!" after Yes) opens a moment after it:
                // else Chromium tells of one focus move, from Yes to OK in the same dialog, and
                // Orca says "OK button" without the new box's text.
                const since = performance.now() - closedAt;
                if (since < 100)
                    setTimeout(show, 100 - since);
                else
                    show();
            }).then((result) => {
                // The focus back where it was, then what waited is said after it.
                if (before instanceof HTMLElement && before.isConnected && !before.closest('[hidden]'))
                    before.focus();
                announcer.release();
                return result;
            });
        },
    };
}
