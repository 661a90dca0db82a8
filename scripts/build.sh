#!/usr/bin/env bash
# Installs what is missing, then configures and builds both programs, the bank tool,
# the bank files and the tests into build/ (programs and banks in build/bin/).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
cmake --build build -j"${JOBS:-2}"
