#!/bin/sh
# Runs a test as on a desktop that a screen reader listens to: a session bus (which starts the
# accessibility bus) around a virtual X display with a window manager.
here=$(dirname "$0")
exec dbus-run-session -- "$here/../../support/with_desktop.sh" sh -c '
# a screen reader asks for the accessibility bus first; Qt only waits for it to appear
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
exec "$@"' with_accessibility_bus "$@"
