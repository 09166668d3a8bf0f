// A key that acts when it is let go, on what had the focus as it went down, and once however long
// it is held: a native button clicks as Return goes down and again with each repeat, and a key
// that went down elsewhere (on a stage's last case) must not answer the box its press brought up.
// The page's keys and its boxes both answer so, as the desktop's windows and boxes do.
export function createHeldKey() {
    let held = null; // { code, target }

    return {
        // The key goes down on target; its repeats change nothing.
        press(event, target) {
            if (!event.repeat)
                held = { code: event.code, target };
        },
        // Once, when the key that went down comes up: what it went down on, and whether that
        // still has the focus; null for any other key.
        release(event) {
            if (!held || held.code !== event.code)
                return null;
            const { target } = held;
            held = null;
            return { target, focused: target === document.activeElement };
        },
        forget() {
            held = null;
        },
    };
}
