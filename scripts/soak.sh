#!/bin/sh
# Soak run of the about dialog's GUI tests and the page tests: CTest repeats each test ROUNDS
# times (a test stops at its first failure) with JOBS tests side by side; then this reports per
# test the rounds run, failures, time-outs and the slowest run.
# Usage: scripts/soak.sh BUILD_DIR [ROUNDS] [JOBS]
set -u
build=${1:?build folder}
rounds=${2:-200}
jobs=${3:-2}
tests='^test_(aboutdialog|feedback_dialog|feedback_page|screenshot|video|video_teardown|downtime_page|hourly_page|numberedit|page_input_check|page_content|vacation_page)$'

cd "$build" || exit 2
start=$(date +%s)
ctest -R "$tests" --repeat "until-fail:$rounds" -j"$jobs" --output-on-failure >soak.log 2>&1
rc=$?
seconds=$(($(date +%s) - start))

# CTest writes one result line per run: "[n/m ]Test #k: name ....   Passed    1.23 sec"
awk -v rounds="$rounds" -v seconds="$seconds" '
/Test +#[0-9]+: / {
    name = $0
    sub(/.*Test +#[0-9]+: /, "", name)
    sub(/ .*/, "", name)
    runs[name]++
    if ($0 ~ /Timeout/)
        timeouts[name]++
    else if ($0 !~ / Passed /)
        failures[name]++
    if (match($0, /[0-9.]+ sec/)) {
        t = substr($0, RSTART, RLENGTH - 4) + 0
        if (t > slowest[name])
            slowest[name] = t
    }
}
END {
    n = 0
    for (name in runs)
        names[++n] = name
    for (i = 1; i <= n; i++)
        for (j = i + 1; j <= n; j++)
            if (names[j] < names[i]) {
                tmp = names[i]; names[i] = names[j]; names[j] = tmp
            }
    printf "%-22s %7s %9s %10s %12s\n", "test", "rounds", "failures", "time-outs", "slowest (s)"
    bad = 0
    for (i = 1; i <= n; i++) {
        name = names[i]
        printf "%-22s %7d %9d %10d %12.2f\n", name, runs[name], failures[name] + 0,
               timeouts[name] + 0, slowest[name]
        bad += failures[name] + timeouts[name]
    }
    printf "%d tests, %d rounds asked of each, %d failed or timed-out runs, %d s (log: soak.log)\n",
           n, rounds, bad, seconds
}' soak.log
exit $rc
