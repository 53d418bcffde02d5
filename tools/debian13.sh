#!/usr/bin/env bash
# A Debian 13 (trixie, Qt 6.8) root: tools/debian-root.sh with the release filled in.
#   bash tools/debian13.sh [run COMMAND [ARG...] | end]
exec bash "$(dirname "$0")/debian-root.sh" 13 "$@"
