#!/bin/sh
# Runs a test as on a desktop that a screen reader listens to: a session bus (which starts the
# accessibility bus), a virtual X display and a window manager.
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
# a screen reader asks for the accessibility bus first; Qt only waits for it to appear
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$@"
rc=$?
kill $wm 2>/dev/null
exit $rc' with_accessibility_bus "$@"
