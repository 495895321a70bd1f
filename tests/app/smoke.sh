#!/usr/bin/env bash
# Starts the simulator and the app in a fresh root; the app must end by
# itself with exit code 0, log its start and leave the host untouched, and
# the simulator must still run and end cleanly on SIGTERM. A sanitizer
# report of either program fails the test.
set -euo pipefail
app=$1
sim=$2
root=$(mktemp -d)
simpid=
cleanup() {
    [ -n "$simpid" ] && kill -9 "$simpid" 2>/dev/null || true
    rm -rf "$root" 2>/dev/null || true
}
trap cleanup EXIT
report() {
    if grep -qE '(ERROR|WARNING): (Address|Leak|Thread|Memory)Sanitizer|runtime error: |SUMMARY: UndefinedBehaviorSanitizer' "$1"; then
        echo "sanitizer report of $2:" >&2
        cat "$1" >&2
        return 1
    fi
}
"$sim" --root "$root" >/dev/null 2>"$root/sim.err" &
simpid=$!
# "ready": every simulated device is in its power-on state.
for _ in $(seq 200); do
    [ -e "$root/sim/ready" ] && break
    sleep 0.1
done
status=0
"$app" --root "$root" --quit-after 1500 2>"$root/app.err" || status=$?
report "$root/app.err" analyzer
[ "$status" -eq 0 ] || { tail -40 "$root/app.err" >&2; echo "analyzer ended with $status" >&2; exit 1; }
ls "$root"/app/Log/*_log.html >/dev/null
grep -q 'start in' "$root"/app/Log/*_log.html
kill -0 "$simpid"
kill -TERM "$simpid"
simstatus=0
wait "$simpid" || simstatus=$?
simpid=
report "$root/sim.err" analyzer-sim
[ "$simstatus" -eq 0 ] || { tail -40 "$root/sim.err" >&2; echo "analyzer-sim ended with $simstatus" >&2; exit 1; }
