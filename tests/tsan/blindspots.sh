#!/usr/bin/env bash
# Runs the planted races under the options of tools/run-tests --tsan (its
# TSAN_OPTIONS and preloaded qtsync), with the reports kept apart from the
# run's: each planted race must be reported once, naming its function, and
# no hand-off may be.
set -euo pipefail
program=$1
case "${LD_PRELOAD:-}" in
*libqtsync.so*) ;;
*) echo "run by tools/run-tests --tsan (qtsync is not preloaded)" >&2; exit 1 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A later log_path wins over the run's.
TSAN_OPTIONS="${TSAN_OPTIONS:-}:log_path=$work/report:exitcode=0" "$program"
cat "$work"/report.* >"$work/all" 2>/dev/null || true
status=0
for planted in writeInCreateBody writeInAsyncTask writeAfterEmitting readBeforeDelete writeAfterProgram writeBeforeDirectCall writeAfterQueuedPost; do
    grep -q "^    #0 .*$planted" "$work/all" || { echo "not reported: $planted" >&2; status=1; }
done
if grep -q "readInQueuedSlot\|writeBeforeQueuedSignal\|readArgumentInQueuedSlot\|Receiver::take\|Receiver::\*\|slotObjectEndsOnTheSendersThread\|argumentsHandedOver\|descriptorClosedByQt\|programStartedOnAThread\|readAfterProgramThread\|queuedFunctorDroppedUncalled\|singleShotFunctorsHandedOver\|valuesForAQueuedCall\|unlockContendedLock\|QMetaTypeForType<.*DroppedArgument" "$work/all"; then
    echo "a hand-off was reported as a race" >&2
    status=1
fi
races=$(grep -c "^WARNING: ThreadSanitizer:" "$work/all" || true)
[ "$races" -eq 7 ] || { echo "$races reports, not the 7 planted" >&2; status=1; }
[ "$status" -eq 0 ] || cat "$work/all" >&2
exit $status
