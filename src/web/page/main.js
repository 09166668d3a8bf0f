// The page: the lobby and the board as views over the game's logic, one shown at a time, and the
// hand-over between them as on the desktop. The logic decides; this module passes the player's
// pointer, keys and menus to it and shows what it answers.

import * as design from './design.js';
import { createAnnouncer } from './announce.js';
import { createBoxes } from './boxes.js';
import { paintClassicColours } from './colours.js';
import { installKeys } from './keys.js';
import { buildMenus } from './menus.js';
import { fitOnResize, fitView } from './scale.js';
import { createSlide } from './slide.js';
import { buildBoard, buildLobby } from './views.js';

const $ = (selector) => document.querySelector(selector);
const views = { lobby: $('#lobby'), board: $('#board'), ended: $('#ended') };
const clients = { lobby: $('#lobby .client'), board: $('#board .client') };
// The address is the page's only environment: ?name= stands for the desktop's variables.
const playerName = new URLSearchParams(location.search).get('name');

paintClassicColours();
const announcer = createAnnouncer($('#announcer'));
const lobby = buildLobby(clients.lobby);
const board = buildBoard(clients.board);
const boxes = createBoxes({ dialog: $('#box'), announcer, drawView: drawBoard });
const slide = createSlide(tick);
const menus = {
    lobby: buildMenus($('#lobby .menubar'), design.lobby.menus, lobbyMenu),
    board: buildMenus($('#board .menubar'), design.board.menus, boardMenu),
};

let current = null;
let game = null;
let working = true; // until the logic has loaded, and while it answers one event
let lobbyKeyboard = false; // keyboard play, chosen by the player's first Tab or arrow
let boardKeyboard = false;
let hovered = -1; // the command the pointer was last over
let lostFocusFrom = -1; // a case that left play while the logic could not be asked where to go

const refit = fitOnResize(() => views[current] ?? null);

// The lobby shows before the logic has loaded: its captions come from the design.
show('lobby');

try {
    const { loadGame } = await import('./game.js');
    game = await loadGame({ box: (request) => boxes.box(request) });
} catch (error) {
    const loading = $('#load-failed');
    loading.textContent = 'The game could not be loaded in this browser.';
    loading.hidden = false;
    throw error;
}
game.lobbyLoad(playerName);
lobby.draw(game.lobbyView());
working = false;
wireLobby();
wireBoard();
$('#play-again').addEventListener('click', playAgain);
installKeys({
    current: () => current,
    boxOpen: () => boxes.open,
    blocked,
    keyboardPlay: () => boardKeyboard,
    menus: () => menus[current],
    shortcutLetters: () => design[current].menus.flatMap((menu) => menu.items.map((item) => item.key)),
    shortcut: (letter) => {
        menus[current].close();
        if (current === 'lobby')
            lobbyMenu(letter);
        else
            boardMenu(letter);
    },
    move: (move) => (current === 'lobby' ? moveInLobby(move) : moveOnBoard(move)),
    activatable: (element) => lobby.commands.includes(element) || board.cases.includes(element),
    activate,
    readAmounts,
});
// Offline after the first visit; a page opened from a file or an insecure origin plays without.
navigator.serviceWorker?.register('./sw.js').catch(() => {});

function blocked() {
    return working || !game || game.busy || boxes.open;
}

// One event at a time into the logic, as a modal box on the desktop lets nothing else through.
async function run(event) {
    if (blocked())
        return false;
    working = true;
    try {
        await event();
    } finally {
        working = false;
    }
    return true;
}

function show(which) {
    // The new view first, then the old one hidden: never a frame with neither.
    views[which].hidden = false;
    for (const [name, view] of Object.entries(views)) {
        if (name !== which)
            view.hidden = true;
    }
    current = which;
    refit();
}

// --- the lobby ---

function wireLobby() {
    lobby.commands.forEach((command, i) => {
        command.addEventListener('pointermove', () => hover(i));
        command.addEventListener('pointerdown', () => hover(i));
        // A click does not take the focus, as the desktop's labels do not.
        command.addEventListener('mousedown', (event) => event.preventDefault());
        // Focus from anywhere (a reader too) makes the command current: the one drawn large is
        // the one a reader names and the one Return runs.
        command.addEventListener('focus', () => hover(i));
        command.addEventListener('click', () => runCommand(i));
    });
}

// The command under the pointer or the focus is drawn large, and stays so until another is.
function hover(i) {
    if (blocked() || current !== 'lobby')
        return;
    if (i !== hovered) {
        hovered = i;
        lobby.draw(game.lobbyHover(i));
    }
    if (lobbyKeyboard && document.activeElement !== lobby.commands[i])
        lobby.commands[i].focus();
}

function highlighted() {
    const px = game.lobbyView().fontPx;
    const large = Math.max(...px);
    return px.filter((size) => size === large).length === 1 ? px.indexOf(large) : -1;
}

function moveInLobby(move) {
    const count = lobby.commands.length;
    const by = { next: +1, down: +1, previous: -1, up: -1 }[move] ?? 0; // one column: sideways only starts
    let next = 0;
    const at = highlighted();
    if (!lobbyKeyboard)
        lobbyKeyboard = true;
    else if (at >= 0)
        next = (at + by + count) % count;
    hovered = -1; // drawn afresh, as the pointer draws it
    hover(next);
}

function runCommand(i) {
    run(async () => {
        const { navigate } = await game.lobbyCommand(i);
        if (navigate === 'board')
            startGame();
        else if (navigate === 'exit')
            endGame();
    });
}

// The lobby's menu items run the commands their shortcuts name.
function lobbyMenu(letter) {
    const command = { N: 0, H: 1, A: 2, X: 3 }[letter];
    if (command !== undefined)
        runCommand(command);
}

// The board is loaded and shown before the lobby goes, as on the desktop.
function startGame() {
    slide.stop();
    boardKeyboard = false;
    lostFocusFrom = -1;
    const view = game.boardLoad();
    drawBoard(view, { quiet: true });
    show('board');
    clients.board.focus();
    // Said after the focus has come to the board.
    for (const message of view.heard)
        announcer.say(message); // the instruction, then the keyboard hint
}

// --- the board ---

function wireBoard() {
    board.cases.forEach((button, i) => {
        button.addEventListener('mousedown', (event) => event.preventDefault());
        button.addEventListener('focus', () => {
            boardKeyboard = true; // a reader's focus, or the keys': the board is played by keys
        });
        button.addEventListener('click', () => {
            if (button.getAttribute('aria-disabled') !== 'true' && !button.hidden)
                run(async () => afterBoard(await game.boardClick(i)));
        });
    });
    board.amounts.addEventListener('click', readAmounts);
}

function drawBoard(view, { quiet = false } = {}) {
    // The focus first: a reader says a focus change before a message, and drops what a later
    // focus change interrupts; and a hidden case would drop the focus to nothing.
    keepFocusInPlay(view);
    board.draw(view);
    if (!quiet) {
        for (const message of view.heard)
            announcer.say(message);
    }
    if (view.timer.enabled)
        slide.start(view.timer.interval);
    else
        slide.stop();
}

// A focused case that leaves play hands the focus to the next case in number order.
function keepFocusInPlay(view) {
    let at = board.cases.indexOf(document.activeElement);
    if (at < 0 && lostFocusFrom >= 0 && !game.busy) {
        at = lostFocusFrom;
        lostFocusFrom = -1;
    } else if (at < 0 || view.cases[at].inPlay) {
        return;
    }
    if (game.busy) {
        // The logic waits in a box and cannot be asked: the focus rests on the board until it
        // has been answered, then goes on from this case.
        lostFocusFrom = at;
        clients.board.focus();
        return;
    }
    const next = game.nextCase(at, +1);
    if (next >= 0)
        board.cases[next].focus();
    else
        clients.board.focus();
}

function moveOnBoard(move) {
    const from = board.cases.indexOf(document.activeElement);
    let to;
    if (!boardKeyboard || from < 0 || board.cases[from].dataset.inPlay !== 'true') {
        boardKeyboard = true;
        to = game.nextCase(-1, +1);
    } else if (move === 'next' || move === 'right' || move === 'previous' || move === 'left') {
        to = game.nextCase(from, move === 'next' || move === 'right' ? +1 : -1);
    } else {
        to = game.caseInColumn(from, move === 'down' ? +1 : -1);
    }
    if (to >= 0)
        board.cases[to].focus();
}

function afterBoard({ view, navigate }) {
    if (navigate === 'lobby')
        returnToLobby();
    else if (navigate === 'exit')
        endGame();
    else if (view)
        drawBoard(view);
}

async function tick() {
    if (blocked() || current !== 'board')
        return false;
    return run(async () => afterBoard(await game.boardTick()));
}

function boardMenu(letter) {
    const item = { R: 'lobby', X: 'exit', H: 'help', A: 'about' }[letter];
    if (!item)
        return;
    if ((item === 'lobby' || item === 'exit') && !blocked())
        slide.stop(); // at once: no tick may reach a board on its way out
    run(async () => afterBoard(await game.boardMenu(item)));
}

function readAmounts() {
    if (current === 'board' && !blocked())
        announcer.say(game.amountsInPlay());
}

// A fresh lobby, its load step run again; a game played by keys comes back in keyboard play.
function returnToLobby() {
    slide.stop();
    game.lobbyLoad(playerName);
    hovered = -1;
    lobby.draw(game.lobbyView());
    show('lobby');
    lobbyKeyboard = boardKeyboard;
    boardKeyboard = false;
    if (lobbyKeyboard) {
        hover(0);
        lobby.commands[0].focus();
    } else {
        clients.lobby.focus();
    }
}

// --- the end ---

// A tab that no script opened cannot close itself: where it stays, the page says the game has
// ended and offers another.
function endGame() {
    slide.stop();
    window.close();
    show('ended');
    $('#ended-title').focus();
}

function playAgain() {
    if (blocked())
        return;
    game.lobbyLoad(playerName);
    hovered = -1;
    lobbyKeyboard = false;
    lobby.draw(game.lobbyView());
    show('lobby');
    clients.lobby.focus();
}

function activate(element) {
    const command = lobby.commands.indexOf(element);
    if (command >= 0) {
        runCommand(command);
        return;
    }
    const at = board.cases.indexOf(element);
    if (at >= 0 && element.getAttribute('aria-disabled') !== 'true')
        run(async () => afterBoard(await game.boardClick(at)));
}
