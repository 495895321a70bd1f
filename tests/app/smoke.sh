#!/usr/bin/env bash
# Starts the simulator and the app in a fresh root; the app must end by
# itself with exit code 0, log its start and leave the host untouched.
set -euo pipefail
app=$1
sim=$2
root=$(mktemp -d)
cleanup() {
    kill "$simpid" 2>/dev/null || true
    wait "$simpid" 2>/dev/null || true
    rm -rf "$root" 2>/dev/null || true
}
trap cleanup EXIT
"$sim" --root "$root" >/dev/null &
simpid=$!
# "ready": every simulated device is in its power-on state.
for _ in $(seq 200); do
    [ -e "$root/sim/ready" ] && break
    sleep 0.1
done
"$app" --root "$root" --quit-after 1500
ls "$root"/app/Log/*_log.html >/dev/null
grep -q 'start in' "$root"/app/Log/*_log.html
kill -0 "$simpid"
