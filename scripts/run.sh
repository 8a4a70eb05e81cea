#!/usr/bin/env bash
# Installs the dependencies, builds and starts one program: Tx2019 (the default) or Tx2018.
#   scripts/run.sh [Tx2019|Tx2018] [program arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
program=Tx2019
case "${1:-}" in
  Tx2019|Tx2018) program=$1; shift ;;
esac
bash scripts/deps.sh
bash scripts/build.sh
exec "./build/bin/$program" "$@"
