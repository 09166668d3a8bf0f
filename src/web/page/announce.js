// Words a screen reader speaks on the game's own initiative: what a sighted player sees happen.
// A reader cuts a message short for a focus change that comes after it, so every message is
// written after the focus has moved for its event, in a task of its own after the next frame,
// when the browser has told the reader about the focus.

const Kept = 16; // a reader may get to a message late; pruned ones are long said

export function createAnnouncer(region) {
    const waiting = [];
    let held = false; // a box is opening or open
    let scheduled = false;

    function write() {
        scheduled = false;
        if (held)
            return;
        // One element for all that fell due together: Orca 48 in Chromium reads a new element's
        // text as it appears, then the region's new part, so of two elements written at once (or
        // a frame apart) the first is heard twice. A new element each time: the same words twice
        // (V pressed again) are a new change.
        const line = document.createElement('p');
        line.textContent = waiting.splice(0).join(' ');
        region.append(line);
        while (region.childElementCount > Kept)
            region.firstElementChild.remove();
    }

    function schedule() {
        if (scheduled || held || !waiting.length)
            return;
        scheduled = true;
        // A frame lets the focus event out first; the timer covers a hidden tab, which has none.
        let done = false;
        const once = () => {
            if (!done) {
                done = true;
                setTimeout(write, 0);
            }
        };
        requestAnimationFrame(once);
        setTimeout(once, 100);
    }

    return {
        say(message) {
            if (!message)
                return;
            waiting.push(message);
            schedule();
        },
        // A modal box makes everything outside it inert, this region too: what falls due while a
        // box opens waits until it has closed and the focus is back. What the region holds comes
        // back to a reader as new when the box closes, and Orca reads it all again: it goes now.
        hold() {
            held = true;
            region.replaceChildren();
        },
        release() {
            held = false;
            schedule();
        },
    };
}
