#!/bin/sh
# Runs a command on a virtual display of its own, large enough for the portrait window and
# for full screen. Fails with the reason when there is no xvfb-run.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "window test: xvfb-run is missing (Debian package xvfb; scripts/setup.sh installs it)" >&2
  exit 1
fi
exec xvfb-run -a -s "-screen 0 1280x1280x24" "$@"
