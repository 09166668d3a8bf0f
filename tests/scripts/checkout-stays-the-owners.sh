#!/bin/bash
# A checkout whose owner is not root, and in-debian-13 --out run on it as sudo runs it: what comes
# back, folders and all, is the owner's, so that the README's `make test` configures in build/
# afterwards; a pattern that matches nothing fails, and a link, in the copy or in the checkout, is
# not followed. The root is a throwaway that shows this machine's /usr: no debootstrap.
# usage: checkout-stays-the-owners.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
. "$(dirname "$0")/../support/skip.sh"
[ "$(id -u)" -eq 0 ] || skip_or_fail "not root: it hands files to another owner and mounts /usr"
[ -L /bin ] && [ -L /lib ] || skip_or_fail "/bin and /lib are not links into /usr"
for tool in unshare setpriv cmake git; do
    command -v "$tool" >/dev/null || skip_or_fail "no $tool"
done
fail() {
    echo "FAIL: $*"
    exit 1
}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zumo-owner.XXXXXX")
trap 'rm -rf --one-file-system "$scratch"' EXIT
chmod 755 "$scratch"

# An owner no account names, so that the machine's users stay as they are.
owner=61234
while getent passwd "$owner" >/dev/null || getent group "$owner" >/dev/null; do
    owner=$((owner + 1))
done
checkout=$scratch/checkout
mkdir -p "$checkout/build/web"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf -) |
    tar -C "$checkout" -xf -
git -C "$checkout" init --quiet
echo "from the last run" >"$checkout/build/web/stale.txt"
chown -R "$owner:$owner" "$checkout"

root=$scratch/root
mkdir -p "$root"/{usr,etc,proc,dev/shm,dev/pts,tmp,root}
for dir in bin sbin lib lib64; do ln -s "usr/$dir" "$root/$dir"; done
touch "$root/.made-by-in-debian-13" "$root/.complete"
# OPTIONS... COMMAND...: the checkout's own in-debian-13 in the throwaway root, as sudo runs it for
# the owner (git reads a checkout of someone else's for root only when it is sudo's caller's).
step() {
    ZUMO_DEBIAN_13_ROOT=$root SUDO_UID=$owner SUDO_GID=$owner unshare --mount --propagation private bash -c '
        mount --bind /usr "$1/usr" && mount -o remount,bind,ro "$1/usr" && shift && exec "$@"' \
        step "$root" "$checkout/scripts/in-debian-13" "$@" >"$scratch/said" 2>&1
}
listing() { find "$checkout/build" "$scratch/outside" -printf '%p %U:%G %s %l\n' 2>/dev/null | sort; }

step --out 'build/windows/*.exe' --out build/web/ sh -c 'mkdir -p build/windows build/web/assets &&
    echo exe >"build/windows/zumo or no zumo.exe" && echo wasm >build/web/assets/game.wasm' ||
    fail "the step failed: $(cat "$scratch/said")"
[ -f "$checkout/build/windows/zumo or no zumo.exe" ] && [ -f "$checkout/build/web/assets/game.wasm" ] ||
    fail "not copied back: $(listing)"
[ ! -e "$checkout/build/web/stale.txt" ] || fail "build/web was not replaced whole"
strays=$(find "$checkout/build" ! -user "$owner" -o ! -group "$owner")
[ -z "$strays" ] || fail "not the owner's: $strays"
(cd "$checkout" && setpriv --reuid="$owner" --regid="$owner" --clear-groups env HOME="$scratch" \
    cmake --preset debug >"$scratch/cmake.log" 2>&1) || fail "cmake as the owner: $(tail "$scratch/cmake.log")"
echo "ok: the owner's checkout, build/ and all, and cmake configures in it"

# refused SAYS OPTION COMMAND: the step fails, saying SAYS, and changes nothing outside the root.
mkdir "$scratch/outside"
echo "root's" >"$scratch/outside/theirs.txt"
ln -s "$scratch/outside" "$checkout/build/elsewhere"
refused() {
    local before
    before=$(listing)
    ! step "$2" "$3" sh -c "$4" || fail "$2 $3 went ahead: $(cat "$scratch/said")"
    grep -qF -- "$1" "$scratch/said" || fail "$2 $3 said: $(cat "$scratch/said")"
    [ "$(listing)" = "$before" ] || fail "$2 $3 changed what it did not copy: $(listing)"
    echo "ok: $(tail -n 1 "$scratch/said")"
}
refused "build/windows/*.msi matched nothing" --out 'build/windows/*.msi' true
refused "build/host-etc is not a folder but a link" --out build/host-etc/hostname \
    'mkdir -p build && ln -sfn /etc build/host-etc'
refused "build/elsewhere is not a folder but a link" --out 'build/elsewhere/*' \
    'mkdir -p build/elsewhere && echo new >build/elsewhere/new.txt'
