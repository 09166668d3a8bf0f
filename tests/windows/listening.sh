# What a Windows screen reader is told by the game under Wine, step by step: a UI Automation client
# of the tests' own hears each focus change, and the game's Wine traces what the game raised.
# Sourced, with bash, after wine-session.sh, by a test that starts the game with start_game.

# listen LISTENER: starts the UI Automation client that hears what a screen reader is told of the
# focus, until stop_listening; the prefix's server lives as long as it does.
listener_pid=''
listen() {
    wine "$1" >"$scratch/uia.log" 2>"$scratch/uia.err" &
    listener_pid=$!
    for _ in $(seq 200); do
        grep -q ' listening$' "$scratch/uia.log" && return 0
        sleep 0.1
    done
    fail "no UI Automation client: $(cat "$scratch/uia.err")"
}
stop_listening() {
    kill "$listener_pid"
    wait "$listener_pid" 2>/dev/null || true
}

# told: all that a screen reader has been told so far, one line each, in the order told: "window
# NAME" and "focus NAME | TYPE | DESCRIPTION" as the listener got them; "moved" where the game
# raised a focus change (UiaRaiseAutomationEvent, before Wine delivers it to the listener) and
# "say TEXT" an announcement (UiaRaiseNotificationEvent, which Wine 10 delivers to no client, and
# whose letters beyond ASCII it escapes), as the game's Wine traced them, stamped with the tick
# count the listener stamps its own lines with.
told() {
    {
        grep -E '^[0-9]+\.[0-9]+ (window|focus) ' "$scratch/uia.log" || true
        sed -n -E -e 's/^ *([0-9]+\.[0-9]+):.*UiaRaiseAutomationEvent \([^,]*, 20005\)$/\1 moved/p' \
            -e 's/^ *([0-9]+\.[0-9]+):.*UiaRaiseNotificationEvent \([^,]*, [^,]*, [^,]*, L"(.*)", L".*"\): stub$/\1 say \2/p' \
            "$scratch/game.log"
    } | sort -s -n -k 1,1 | cut -d ' ' -f 2-
}

# exactly LINES PATTERN...: whether the lines of LINES match the extended regular expressions one
# each, in turn, with none left over on either side; but for what Wine 10 adds on its own as a
# window of the game becomes the foreground one, where the game raised one focus change ("moved"):
# the focus in that window told a second time, right after the first, and then the focus of the
# window itself ("| Window |"), which the game never raises. What the game raises is counted
# without that allowance.
exactly() {
    local lines=$1 line previous='' i=0
    shift
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        if [ "$i" -lt $# ] && grep -q -E -- "^${@:i+1:1}" <<<"$line"; then
            i=$((i + 1)) previous=$line
        elif [[ "$line" == focus* && ("$line" == "$previous" || "$line" == *' | Window |'*) ]]; then
            previous='' # Wine's, once
        else
            return 1
        fi
    done <<<"$lines"
    [ "$i" -eq $# ]
}

# hear KEY PATTERN...: presses KEY (none if empty) as a person does, held a tenth of a second, and
# waits up to 20 s until what a reader was told since the last hear matches the PATTERNs and has
# been quiet for half a second. What the game raised ("moved", one per focus change, and "say")
# must match its PATTERNs line for line, in their order, and so must what the listener got
# ("window", "focus"); Wine delivers the latter a few hundredths of a second late, so the two are
# not compared with each other. Says what it counted.
told_before=0
hear() {
    local key=$1 new='' count=0 seen=-1 quiet=0
    shift
    local raised=() got=() pattern
    for pattern; do
        case $pattern in
        moved* | say*) raised+=("$pattern") ;;
        *) got+=("$pattern") ;;
        esac
    done
    if [ -n "$key" ]; then
        xdotool keydown "$key"
        sleep 0.1
        xdotool keyup "$key"
    fi
    for _ in $(seq 200); do
        sleep 0.1
        new=$(told | tail -n +$((told_before + 1)))
        count=$(printf '%s' "$new" | grep -c '' || true)
        if [ "$count" -ne "$seen" ]; then
            seen=$count quiet=0
        elif [ $((quiet += 1)) -ge 5 ] &&
            exactly "$(grep -E '^(moved|say)' <<<"$new" || true)" "${raised[@]}" &&
            exactly "$(grep -E '^(window|focus)' <<<"$new" || true)" "${got[@]}"; then
            told_before=$((told_before + count))
            echo "after ${key:-a wait}: the game raised $(grep -c '^moved' <<<"$new" || true)" \
                "focus change(s), the listener got $(grep -c '^focus' <<<"$new" || true)"
            return 0
        fi
    done
    fail "after ${key:-a wait}, a screen reader was not told exactly: $*; it was told:
$new"
}
