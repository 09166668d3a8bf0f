# What the tests' synthesizer wrote down (on-desktop.sh orca), and a player's way of listening to
# it: the two screen-reader scenarios, the desktop's and the page's, listen alike.
import os
import re
import sys
import time

transcript = []  # what was heard at each step, printed when a scenario fails


def said():
    """Every utterance so far, its blanks as one, and whether it was spoken to its end."""
    with open(os.environ["ZUMO_SPEECH_LOG"], encoding="utf-8", errors="replace") as log:
        lines = log.read().splitlines()
    return [(" ".join(line[5:].split()), i + 1 < len(lines) and lines[i + 1] == "done")
            for i, line in enumerate(lines) if line.startswith("said ")]


def fail(why):
    print("\n".join(transcript) + f"\nFAIL: {why}")
    sys.exit(1)


def listen(since, step, expected, limit):
    """The utterances after the first since, once the expected patterns have been said in order
    and the speech has been quiet for a second, and for as long as an utterance not yet done takes
    to say, at most: as a player waits for every word. Fails after limit seconds."""
    start = changed = time.monotonic()
    new = []
    while True:
        time.sleep(0.05)
        now = time.monotonic()
        if (now_said := said()[since:]) != new:
            new, changed = now_said, now
        text = " ".join(t for t, _ in new)
        quiet = 1 + (len(new[-1][0]) * float(os.environ["ZUMO_SPEECH_MS_PER_CHAR"]) / 1000
                     if new and not new[-1][1] else 0)
        if re.search(".*".join(expected), text) and now - changed >= quiet:
            return new
        if now - start > limit:
            transcript.append(f"{step}: {' | '.join(t for t, _ in new)}")
            fail(f"after {step}, never heard {expected}")
