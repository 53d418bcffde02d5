#!/usr/bin/env bash
# A Debian 12 (bookworm, Qt 6.4) root: tools/debian-root.sh with the release filled in.
#   bash tools/debian12.sh [run COMMAND [ARG...] | end]
exec bash "$(dirname "$0")/debian-root.sh" 12 "$@"
