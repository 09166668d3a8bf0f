#!/bin/bash
# in-debian-13 --out, run as sudo runs it for a checkout's owner who is not root, in a throwaway
# root that shows this machine's /usr: what comes back, folders and all, is the owner's, so that
# `make test` configures in build/ afterwards. What it cannot do safely, it refuses, changing nothing.
# usage: checkout-stays-the-owners.sh SOURCE_DIR
set -euo pipefail
. "$(dirname "$0")/../support/skip.sh"
[ "$(id -u)" -eq 0 ] || skip_or_fail "not root: it hands files to another owner and mounts /usr"
[ -L /bin ] && [ -L /lib ] || skip_or_fail "/bin and /lib are not links into /usr"
fail() { echo "FAIL: $*" && exit 1; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zumo-owner.XXXXXX")
trap 'rm -rf --one-file-system "$scratch"' EXIT
chmod 755 "$scratch"

owner=61234 # no account's, so that the machine's users stay as they are
while getent passwd "$owner" >/dev/null || getent group "$owner" >/dev/null; do owner=$((owner + 1)); done
checkout=$scratch/checkout root=$scratch/root
mkdir -p "$checkout/build/web" "$root"/{usr,etc,proc,dev/shm,dev/pts,tmp,root} "$scratch/outside"
(cd "$1" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf -) |
    tar -C "$checkout" -xf -
git -C "$checkout" init --quiet
echo "from the last run" >"$checkout/build/web/stale.txt"
chown -R "$owner:$owner" "$checkout"
for dir in bin sbin lib lib64; do ln -s "usr/$dir" "$root/$dir"; done
touch "$root/.made-by-in-debian-13" "$root/.complete"
# git reads a checkout of someone else's as root only for sudo's caller.
step() { # from=CHECKOUT to run it for another checkout than the owner's
    ZUMO_DEBIAN_13_ROOT=$root SUDO_UID=$owner SUDO_GID=$owner unshare --mount --propagation private bash -c '
        mount --bind /usr "$1/usr" && mount -o remount,bind,ro "$1/usr" && shift && exec "$@"' \
        step "$root" "${from:-$checkout}/scripts/in-debian-13" "$@" >"$scratch/said" 2>&1
}
listing() { find "$checkout/build" "$scratch/outside" -printf '%p %U:%G %s %l\n' | sort; }

step --out 'build/windows/*.exe' --out build/web/ sh -c 'mkdir -p build/windows build/web/assets &&
    echo exe >"build/windows/zumo or no zumo.exe" && echo wasm >build/web/assets/game.wasm' ||
    fail "the step failed: $(cat "$scratch/said")"
[ -f "$checkout/build/windows/zumo or no zumo.exe" ] && [ -f "$checkout/build/web/assets/game.wasm" ] &&
    [ ! -e "$checkout/build/web/stale.txt" ] || fail "not copied back, or build/web not replaced: $(listing)"
[ -z "$(find "$checkout/build" ! -user "$owner" -o ! -group "$owner")" ] || fail "not the owner's: $(listing)"
(cd "$checkout" && setpriv --reuid="$owner" --regid="$owner" --clear-groups env HOME="$scratch" \
    cmake --preset debug >"$scratch/said" 2>&1) || fail "cmake as the owner: $(tail "$scratch/said")"
echo "ok: the owner's checkout, build/ and all, and cmake configures in it"

# Another checkout, its files no newer than the build trees the first left in the root, builds
# afresh: a build of the first would pass for its own.
cp -a "$checkout" "$scratch/another"
from=$scratch/another step sh -c 'test ! -e build/web/assets/game.wasm' ||
    fail "another checkout found the first one's build: $(cat "$scratch/said")"
echo "ok: another checkout starts without the first one's build trees"

ln -s "$scratch/outside" "$checkout/build/elsewhere"
refused() { # SAYS ARGUMENTS...: the step fails, saying SAYS, and changes nothing outside the root
    local before
    before=$(listing)
    ! step "${@:2}" || fail "${*:2} went ahead: $(cat "$scratch/said")"
    grep -qF -- "$1" "$scratch/said" && [ "$(listing)" = "$before" ] || fail "${*:2}: $(cat "$scratch/said")"
    echo "ok: $(tail -n 1 "$scratch/said")"
}
refused "build/windows/*.msi matched nothing" --out 'build/windows/*.msi' true
refused "build/host-etc is not a folder but a link" --out build/host-etc/hostname \
    sh -c 'mkdir -p build && ln -sfn /etc build/host-etc'
refused "build/elsewhere is not a folder but a link" --out 'build/elsewhere/*' \
    sh -c 'mkdir -p build/elsewhere && echo new >build/elsewhere/new.txt'
refused "usr is mounted in" --rebuild true
