#!/usr/bin/env bash
# Installs the dependencies, builds and starts Tx2019.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
exec ./build/bin/Tx2019 "$@"
