#!/usr/bin/env bash
# Sets up and builds Quorvane, then starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/scripts/setup.sh"
exec "$root/build/main/quorvane"
