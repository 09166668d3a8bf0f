#!/usr/bin/python3
# A blind player's game on the page in Chromium, a real window, judged by what Orca says: the
# lobby, choosing, the amounts by the page's button in browse mode and by V in focus mode, six
# openings, a refused offer, five more, a sale, the slide, the verdict and the lobby again.
#   usage: on-desktop.sh orca tst_orca.py SITE   (SITE: the built page, build/web)
import os
import re
import subprocess
import sys
import tempfile
import time

from speech import fail, listen, said, transcript

AMOUNT = r"\$\d{1,3}(?:,\d{3})*"
# What the game itself says through the page's live region: each to be heard once, and whole.
GAME = (r"Choose your case \(|Press Tab to reach the cases|Case \d+ is now your case\.|"
        r"Case \d+ held \$[\d,]+\.|\d+ cases remain, holding [^.]*\.|Now you have to pick \d+|"
        r"is being opened\.")


def hear(keys, *expected, limit=30):
    """Presses keys (xdotool's names, each held a moment, as a person does), then listens as a
    player would: until the expected patterns have been said, in order, and the speech has been
    quiet for a second. What was said, in one line."""
    global heard
    for key in keys.split():
        subprocess.run(["xdotool", "keydown", key], check=True)
        time.sleep(0.1)
        subprocess.run(["xdotool", "keyup", key], check=True)
    new = listen(heard, keys, expected, limit)
    text = " ".join(t for t, _ in new)
    heard += len(new)
    transcript.append(f"{keys}: {' | '.join(t for t, _ in new)}")
    # Only Orca's echo of a key, or a name it was reading as the focus moved on, may be cut off;
    # nothing the game says may be, nor be said twice for one event.
    for t, done in new:
        if not done and re.search(GAME, t):
            fail(f"cut off after {keys}: {t!r}")
    if len(transcript) > 1 and "Loading the game" in text:
        fail(f"the loading status, long after the load, after {keys}")
    messages = [m.group(0) for m in re.finditer(GAME, text)]
    if len(set(messages)) != len(messages):
        fail(f"heard twice after {keys}: {messages}")
    return text


def amounts(text, count):
    listed = re.search(rf"{count} cases remain, holding ([^.]*)\.", text).group(1)
    if len(found := re.findall(AMOUNT, listed)) != count:
        fail(f"{count} cases for {len(found)} amounts: {text}")
    return found


def held(text, case):
    return re.search(rf"Case {case} held ({AMOUNT})\.", text).group(1)


def open_case(case, offer):
    """Opens the focused case: the focus goes on to the next, and only then is the amount said;
    a stage's last case brings the banker's call, over which the amount waits."""
    if offer:
        hear("Return", r"Ring\.\.\.", r"ANN\.\.\. the banker is offering you \$\d+\.",
             r"accept\? dialog", r"Yes button")
        return None
    text = hear("Return", rf"Case {case + 1} button", rf"Case {case + 1}, closed\.",
                rf"Case {case} held ({AMOUNT})\.")
    return held(text, case)


heard = len(said())  # Orca's greeting
serve = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "serve.mjs")
server = subprocess.Popen(["node", serve, sys.argv[1]], stdout=subprocess.PIPE, text=True)
profile = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
browser = None
try:
    url = server.stdout.readline().strip() + "?name=ann"
    # A real window: headless Chromium gives the desktop's accessibility bus nothing.
    browser = subprocess.Popen(
        ["chromium", "--force-renderer-accessibility", "--no-first-run", "--password-store=basic",
         "--disable-gpu", "--disable-background-networking", "--disable-component-update",
         "--disable-sync", "--window-size=1200,800", f"--user-data-dir={profile.name}", url] +
        (["--no-sandbox"] if os.getuid() == 0 else []),
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    hear("", r"Finished loading Zumo or No Zumo", r"New Game button", limit=60)
    hear("Tab", r"New Game button")
    hear("Return", r"Choose your case \(by clicking on the case\)\.",
         r"Press Tab to reach the cases, and V to hear the amounts still in play\.")
    hear("Tab", r"Case 1 button", r"Case 1, closed\.")
    # Orca starts in browse mode, where V is its own key: there a player finds the page's button
    # for the amounts, the last button on it.
    hear("ctrl+End shift+b", r"Amounts still in play button")
    board = amounts(hear("Return", r"25 cases remain, holding .*\$1\."), 25)
    hear("Tab", r"Case 1 button")
    hear("Return", r"Case 2 button", r"Case 2, closed\.", r"Case 1 is now your case\.",
         r"Now you have to pick 6 cases")
    opened = [open_case(case, offer=case == 7) for case in range(2, 8)]
    # Escape says No; the focus comes back to the board, then what waited under the box is said.
    text = hear("Escape", r"Case 8 button", rf"Case 7 held ({AMOUNT})\.",
                r"Now you have to pick 5 cases")
    opened[-1] = held(text, 7)
    # Orca's own key and A: focus mode, where V reaches the page. Orca goes back to browse mode
    # with the next move of the focus (it is not made sticky), as it does for a player.
    hear("Insert+a", r"Focus mode")
    left = amounts(hear("v", r"19 cases remain, holding .*\."), 19)
    if left != [a for a in board if a not in opened]:
        fail(f"{left} are not the value board without the opened {opened}")
    if amounts(hear("v", r"19 cases remain, holding .*\."), 19) != left:  # heard again, the same
        fail("a second V read other amounts")
    opened += [open_case(case, offer=case == 12) for case in range(8, 13)]
    hear("Return", r"SOLD! dialog", r"OK button")
    text = hear("Return", rf"Case 12 held ({AMOUNT})\.", r"Case 1, your case, is being opened\.")
    opened[-1] = held(text, 12)
    verdict = hear("", r"You accepted the banker's offer\.", rf"Your case contained ({AMOUNT})\.",
                   r"[Tt]hank you for playing", r"OK button", limit=40)  # after the 7.7 s slide
    own = re.search(rf"Your case contained ({AMOUNT})\.", verdict).group(1)
    if own not in left or own in opened:
        fail(f"case 1 held {own}, though {opened} were opened and {left} were in play")
    hear("Return", r"New Game button")
    print("\n".join(transcript))
finally:
    # Asked to end, Chromium takes its renderers and helpers with it.
    for process in (browser, server):
        if process:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    profile.cleanup()
