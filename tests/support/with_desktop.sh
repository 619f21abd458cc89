#!/bin/sh
# Runs a test on a virtual X display with a window manager, as on a user's desktop.
exec xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$@"
rc=$?
kill $wm 2>/dev/null
exit $rc' with_desktop "$@"
