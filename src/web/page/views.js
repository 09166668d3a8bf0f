// The two windows' client areas as elements, made from the design table, and drawn from the views
// the logic returns. The page decides nothing here: it shows.

import * as design from './design.js';

const CaseCount = 25;

function label(tag, { className, caption: text }) {
    const element = document.createElement(tag);
    element.className = className;
    if (tag === 'button') {
        element.type = 'button';
        // A span that fills the box keeps the caption at its top, where the desktop draws it.
        const caption = document.createElement('span');
        caption.textContent = text;
        element.append(caption);
    } else {
        element.textContent = text;
    }
    return element;
}

function captionOf(element) {
    return element.firstElementChild ?? element;
}

function place(element, [left, top, width, height]) {
    const style = element.style;
    style.left = `${left}px`;
    style.top = `${top}px`;
    style.width = `${width}px`;
    style.height = `${height}px`;
}

// The lobby's labels are in the page as the build wrote them from the design table, so that its
// first frame needs no script.
export function buildLobby(client) {
    const commands = design.lobby.commands.map((className) => {
        const element = client.querySelector(`:scope > .${className}`);
        element.tabIndex = -1; // the keys move among them (keys.js), not the browser's Tab
        return element;
    });
    return {
        commands,
        draw(view) {
            view.fontPx.forEach((px, i) => {
                commands[i].style.fontSize = `${px}px`;
            });
        },
    };
}

export function buildBoard(client) {
    let task = null;
    for (const labelDesign of design.board.labels) {
        const element = label(labelDesign.className === 'lblTitle' ? 'h1' : 'div', labelDesign);
        if (labelDesign.className === design.board.taskLabel)
            task = element;
        client.append(element);
    }
    const values = [];
    for (let i = 0; i < CaseCount; ++i) {
        const value = document.createElement('div');
        value.className = design.board.valueLabel.className;
        value.id = `value-${i + 1}`;
        values.push(value);
        client.append(value);
    }
    // After the values, so that the cases are drawn above everything, the sliding one above the task.
    const cases = [];
    for (let i = 0; i < CaseCount; ++i) {
        const button = label('button', { className: design.board.caseLabel.className, caption: '' });
        button.id = `case-${i + 1}`;
        button.tabIndex = -1;
        cases.push(button);
        client.append(button);
    }
    // For a reader in browse mode, which takes the V key for itself: a button it finds and presses.
    const amounts = document.createElement('button');
    amounts.type = 'button';
    amounts.id = 'amounts';
    amounts.className = 'unseen';
    amounts.tabIndex = -1;
    amounts.textContent = 'Amounts still in play';
    client.append(amounts);

    return {
        cases,
        values,
        amounts,
        draw(view) {
            view.cases.forEach((slot, i) => {
                const button = cases[i];
                captionOf(button).textContent = slot.caption;
                button.setAttribute('aria-label', `Case ${i + 1}`); // the caption may show an amount
                setDescription(button, slot.description);
                place(button, slot.box);
                button.hidden = !slot.visible;
                // Not `disabled`: a disabled button drops the focus, and the focus moves first.
                if (slot.enabled)
                    button.removeAttribute('aria-disabled');
                else
                    button.setAttribute('aria-disabled', 'true');
                button.dataset.inPlay = slot.inPlay ? 'true' : 'false';
            });
            view.values.forEach((slot, i) => {
                const value = values[i];
                value.textContent = slot.caption;
                place(value, slot.box);
                value.style.color = slot.color; // white once opened
                setDescription(value, slot.description);
            });
            if (task)
                task.textContent = view.task;
        },
    };
}

// The state a sighted player sees in colour and place ("Case 7, your case, closed").
function setDescription(element, description) {
    if (element.getAttribute('aria-description') !== description)
        element.setAttribute('aria-description', description);
}
