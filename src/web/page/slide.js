// The slide of the player's case: the logic's timer, run by the clock. Each animation frame, and a
// timer besides, runs as many ticks as the time since the start owes, one at a time, each awaited
// (the last opens the closing message). A hidden tab gets no frames and slowed timers, so the
// clock, not the number of callbacks, says how far the case has come.

export function createSlide(tick) {
    let interval = 0;
    let started = 0;
    let done = 0;
    let frame = 0;
    let timer = 0;
    let ticking = false;
    let running = false;

    async function catchUp() {
        if (!running || ticking)
            return;
        ticking = true;
        try {
            while (running && done < Math.floor((performance.now() - started) / interval)) {
                ++done;
                // False: not now (a box is open); the owed ticks wait for the next call.
                if (!(await tick())) {
                    --done;
                    break;
                }
            }
        } finally {
            ticking = false;
        }
    }

    function onFrame() {
        frame = requestAnimationFrame(onFrame);
        catchUp();
    }

    return {
        get running() {
            return running;
        },
        start(ms) {
            if (running && ms === interval)
                return;
            this.stop();
            interval = Math.max(1, ms);
            started = performance.now();
            done = 0;
            running = true;
            frame = requestAnimationFrame(onFrame);
            timer = setInterval(catchUp, interval);
        },
        // At once: no tick runs after this, even one that was owed.
        stop() {
            running = false;
            cancelAnimationFrame(frame);
            clearInterval(timer);
        },
    };
}
