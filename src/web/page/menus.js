// A window's menu bar (File, Help) as a WAI-ARIA menubar: arrows move, Return, Enter or Space
// opens or runs, Escape closes, a pointer or a tap does the same. The items show their shortcuts.

// The desktop's shortcuts are Ctrl with a letter. A browser keeps three for itself: Ctrl+N is a new
// window and never reaches a page, Ctrl+R reloads and Ctrl+H shows the history, which a page must
// not take from its player. Those three are Alt with the letter here, matched by the key's place
// (event.code), since on a Mac Option with a letter types a character instead.
const BrowserKeeps = new Set(['N', 'R', 'H']);

export function shortcutOf(letter) {
    const alt = BrowserKeeps.has(letter);
    return {
        alt,
        code: `Key${letter}`,
        label: `${alt ? 'Alt' : 'Ctrl'}+${letter}`,
        aria: `${alt ? 'Alt' : 'Control'}+${letter}`,
    };
}

// The shortcut's letter in a key event, or null.
export function shortcutLetter(event, letters) {
    if (event.shiftKey || event.metaKey || event.repeat)
        return null;
    for (const letter of letters) {
        const shortcut = shortcutOf(letter);
        if (event.code === shortcut.code && event.altKey === shortcut.alt && event.ctrlKey === !shortcut.alt)
            return letter;
    }
    return null;
}

let menuCount = 0;

// bar: the role=menubar element; menus: the design's; run(letter): the item's command.
export function buildMenus(bar, menus, run) {
    const heads = [];
    const lists = [];
    let openAt = -1;
    let returnFocus = null; // what had the focus before the menu bar took it

    menus.forEach((menu, m) => {
        // The lobby's heads are in the page as the build wrote them; their menus are made here.
        const written = bar.children[m];
        const wrap = written ?? document.createElement('div');
        wrap.className = 'menubar-item';
        const head = wrap.querySelector('[role="menuitem"]') ?? document.createElement('button');
        head.type = 'button';
        head.setAttribute('role', 'menuitem');
        head.setAttribute('aria-haspopup', 'menu');
        head.setAttribute('aria-expanded', 'false');
        head.tabIndex = -1;
        head.textContent = menu.caption;
        const list = document.createElement('div');
        list.setAttribute('role', 'menu');
        list.id = `menu-${++menuCount}`;
        list.setAttribute('aria-label', menu.caption);
        list.hidden = true;
        head.setAttribute('aria-controls', list.id);
        for (const item of menu.items) {
            const entry = document.createElement('button');
            entry.type = 'button';
            entry.setAttribute('role', 'menuitem');
            entry.tabIndex = -1;
            const shortcut = shortcutOf(item.key);
            entry.setAttribute('aria-keyshortcuts', shortcut.aria);
            const caption = document.createElement('span');
            caption.textContent = item.caption;
            const keys = document.createElement('span');
            keys.className = 'shortcut';
            keys.setAttribute('aria-hidden', 'true'); // said as the item's shortcut already
            keys.textContent = shortcut.label;
            entry.append(caption, keys);
            entry.dataset.key = item.key;
            list.append(entry);
        }
        if (head.parentNode !== wrap)
            wrap.append(head);
        wrap.append(list);
        if (!written)
            bar.append(wrap);
        heads.push(head);
        lists.push(list);

        head.addEventListener('click', () => {
            if (openAt === m)
                close(true);
            else
                open(m, false);
        });
        // Once a menu is open, pointing at the other head opens that one, as a desktop menu bar does.
        head.addEventListener('pointerenter', (event) => {
            if (openAt >= 0 && openAt !== m && event.pointerType === 'mouse')
                open(m, false);
        });
        list.addEventListener('click', (event) => {
            const entry = event.target.closest('[role="menuitem"]');
            if (entry)
                activate(entry);
        });
        list.addEventListener('pointermove', (event) => {
            const entry = event.target.closest('[role="menuitem"]');
            if (entry && event.pointerType === 'mouse' && document.activeElement !== entry)
                entry.focus();
        });
    });

    function items(m) {
        return [...lists[m].querySelectorAll('[role="menuitem"]')];
    }

    function remember() {
        if (!bar.contains(document.activeElement))
            returnFocus = document.activeElement;
    }

    function open(m, focusFirst, last = false) {
        remember();
        if (openAt >= 0 && openAt !== m)
            hideList(openAt);
        openAt = m;
        lists[m].hidden = false;
        heads[m].setAttribute('aria-expanded', 'true');
        const entries = items(m);
        if (focusFirst || last)
            entries[last ? entries.length - 1 : 0].focus();
        else
            heads[m].focus();
    }

    function hideList(m) {
        lists[m].hidden = true;
        heads[m].setAttribute('aria-expanded', 'false');
    }

    // Closes the open menu; back to what had the focus before, or to the menu's head.
    function close(restore) {
        const at = openAt;
        if (at >= 0)
            hideList(at);
        openAt = -1;
        if (restore === 'head' && at >= 0)
            heads[at].focus();
        else if (restore)
            giveBack();
    }

    function giveBack() {
        const back = returnFocus;
        returnFocus = null;
        if (back instanceof HTMLElement && back !== document.body && back.isConnected && !back.closest('[hidden]'))
            back.focus();
        else
            document.activeElement?.blur();
    }

    function activate(entry) {
        close(true);
        run(entry.dataset.key);
    }

    bar.addEventListener('keydown', (event) => {
        if (event.altKey || event.ctrlKey || event.metaKey)
            return;
        const head = heads.indexOf(event.target);
        const m = head >= 0 ? head : lists.findIndex((list) => list.contains(event.target));
        if (m < 0)
            return;
        const step = (by) => (m + by + heads.length) % heads.length;
        const inList = head < 0;
        const entries = inList ? items(m) : [];
        const at = entries.indexOf(event.target);
        let handled = true;
        switch (event.key) {
        case 'ArrowRight':
        case 'ArrowLeft': {
            const to = step(event.key === 'ArrowRight' ? +1 : -1);
            if (openAt >= 0)
                open(to, true);
            else
                heads[to].focus();
            break;
        }
        case 'ArrowDown':
            if (inList)
                entries[(at + 1) % entries.length].focus();
            else
                open(m, true);
            break;
        case 'ArrowUp':
            if (inList)
                entries[(at - 1 + entries.length) % entries.length].focus();
            else
                open(m, false, true);
            break;
        case 'Home':
        case 'End':
            if (inList)
                entries[event.key === 'Home' ? 0 : entries.length - 1].focus();
            else
                heads[event.key === 'Home' ? 0 : heads.length - 1].focus();
            break;
        case 'Enter':
        case ' ':
            if (!event.repeat) {
                if (inList)
                    activate(event.target);
                else
                    open(m, true);
            }
            break;
        case 'Escape':
            if (inList)
                close('head');
            else
                close(true);
            break;
        case 'Tab':
            // Out of the menus and into keyboard play, which keys.js starts with this Tab.
            close(false);
            returnFocus = null;
            handled = false;
            break;
        default:
            handled = false;
        }
        if (handled) {
            event.preventDefault();
            event.stopPropagation();
        }
    });
    // Space clicks a button on its way up: the item ran as the key went down.
    bar.addEventListener('keyup', (event) => {
        if (event.key === ' ' || event.key === 'Enter') {
            event.preventDefault();
            event.stopPropagation();
        }
    });
    bar.addEventListener('focusout', (event) => {
        if (openAt >= 0 && !bar.contains(event.relatedTarget) && event.relatedTarget !== null)
            close(false);
    });
    document.addEventListener('pointerdown', (event) => {
        if (openAt >= 0 && !bar.contains(event.target))
            close(false);
    });

    return {
        // F10, as on a desktop: the first menu's head takes the focus.
        focusBar() {
            remember();
            heads[0].focus();
        },
        close() {
            close(false);
        },
        contains(element) {
            return bar.contains(element);
        },
    };
}
