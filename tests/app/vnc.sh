#!/usr/bin/env bash
# tools/run-app without a display: the app runs inside an Xvnc whose port
# listens on 127.0.0.1 only and greets as an RFB 3.8 server, the simulator
# answers on its control socket, and an interrupt (Ctrl-C) ends the app, the
# simulator and the Xvnc. Everything stays inside a temporary folder. A
# sanitizer report of the app or the simulator, or a simulator that does not
# end cleanly, fails the test.
# Exit 77 (skipped) where Xvnc is not installed.
set -euo pipefail
top=$1
build=$2
command -v Xvnc >/dev/null || { echo "Xvnc is not installed: skipped"; exit 77; }

work=$(mktemp -d)
runapp=
cleanup() {
    if [ -n "$runapp" ] && kill -0 "$runapp" 2>/dev/null; then
        kill "$runapp" 2>/dev/null || true
        wait "$runapp" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    cat "$work/out" >&2 || true
    exit 1
}
# until SECONDS TEST...
until_true() {
    local limit=$(($1 * 10))
    shift
    for _ in $(seq "$limit"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

root=$work/root
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
export ANALYZER_ROOT=$root ANALYZER_BUILD_DIR=$build ANALYZER_NO_BUILD=1

# As from a terminal: a background job of this script would ignore SIGINT.
env --default-signal=INT "$top/tools/run-app" >"$work/out" 2>&1 &
runapp=$!
until_true 30 grep -q '^VNC: 127\.0\.0\.1:[0-9]*$' "$work/out" || fail "no VNC line"
port=$(sed -n 's/^VNC: 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/out")
hex=$(printf '%04X' "$port")

listening() { grep -E "^ *[0-9]+: [0-9A-F]+:$hex [0-9A-F]+:0000 0A " "$@" 2>/dev/null || true; }
[ "$(listening /proc/net/tcp | awk '{print $2}')" = "0100007F:$hex" ] ||
    fail "port $port does not listen on 127.0.0.1 alone: $(listening /proc/net/tcp)"
[ -z "$(listening /proc/net/tcp6)" ] || fail "port $port listens on IPv6"

exec 3<>"/dev/tcp/127.0.0.1/$port"
read -r -t 5 greeting <&3 || fail "no greeting"
exec 3<&-
[ "$greeting" = "RFB 003.008" ] || fail "greeting '$greeting'"

# The log folder may not exist yet: search it at each try, not a glob expanded once.
until_true 30 grep -rqs --include='*_log.html' 'start in' "$root/app/Log" ||
    fail "the app did not start"
cmp -s "$build/pinyin/ziku" "$root/app/pinyin/ziku" || fail "no pinyin dictionary in the installation folder"
[ "$("$top/tools/simctl" --root "$root" remove)" = "ok" ] || fail "no control socket"
kill -0 "$runapp" || fail "run-app ended by itself"

kill -INT "$runapp"
until_true 15 bash -c "! kill -0 $runapp 2>/dev/null" || fail "run-app still runs after Ctrl-C"
status=0
wait "$runapp" || status=$?
runapp=
[ "$status" -eq 130 ] || fail "run-app ended with $status"
# Both programs write to run-app's output.
! grep -qE '(ERROR|WARNING): (Address|Leak|Thread|Memory)Sanitizer|runtime error: |SUMMARY: UndefinedBehaviorSanitizer' "$work/out" ||
    fail "a sanitizer report"
! grep -q '^run-app: the simulator ended with' "$work/out" || fail "the simulator did not end cleanly"
[ -z "$(listening /proc/net/tcp)" ] || fail "Xvnc still listens"
[ ! -e "$root/sim/control.sock" ] || fail "the simulator did not stop"
for cmdline in /proc/[0-9]*/cmdline; do
    if tr '\0' ' ' <"$cmdline" 2>/dev/null | grep -qF -- "--root $root"; then
        fail "still running: $(tr '\0' ' ' <"$cmdline")"
    fi
done
echo "VNC on 127.0.0.1:$port, stopped by Ctrl-C"
