// The page's one door to the game's logic, compiled to WebAssembly: every call in, and the boxes
// the logic waits in. Whatever the rules decide comes from there; the page only shows it.
import createZumo from './zumo.js';

// box({ kind: 'yesno' | 'ok', text, view }) → Promise<boolean>: the page's modal box, Yes true.
export async function loadGame({ box }) {
    let busy = false;
    const module = await createZumo({
        box: (kind, text, view) => box({ kind, text, view: view === null ? null : JSON.parse(view) }),
    });
    const text = (pointer) => module.UTF8ToString(pointer);
    const answer = (pointer) => JSON.parse(text(pointer));
    const call = (name, types, args) => module.ccall(name, 'number', types, args);

    // A call that may wait in a box. Asyncify suspends one call at a time: while one waits,
    // nothing else may change the game, as a modal box on the desktop lets nothing through.
    async function event(name, types = [], args = []) {
        if (busy)
            throw new Error(`${name}: the game is waiting for a box to be answered`);
        busy = true;
        try {
            return answer(await module.ccall(name, 'number', types, args, { async: true }));
        } finally {
            busy = false;
        }
    }

    return {
        get busy() {
            return busy;
        },
        // The lobby's load step: the name from the address (null without one), as the desktop's
        // environment gives it.
        lobbyLoad: (name) => answer(call('zumo_lobby_load', ['string'], [name])),
        lobbyHover: (command) => answer(call('zumo_lobby_hover', ['number'], [command])),
        lobbyView: () => answer(call('zumo_lobby_view', [], [])),
        lobbyCommand: (command) => event('zumo_lobby_command', ['number'], [command]),
        // The board's view after its load step; its heard ends with the keyboard hint.
        boardLoad: () => answer(call('zumo_board_load', [], [])),
        boardClick: (index) => event('zumo_board_click', ['number'], [index]),
        boardTick: () => event('zumo_board_tick'),
        boardMenu: (item) => event('zumo_board_menu', ['string'], [item]),
        nextCase: (from, step) => call('zumo_next_case', ['number', 'number'], [from, step]),
        caseInColumn: (from, rows) =>
            call('zumo_case_in_column', ['number', 'number'], [from, rows]),
        amountsInPlay: () => text(call('zumo_amounts_in_play', [], [])),
    };
}
