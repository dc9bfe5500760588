# Shared by the Wine scripts: where Wine is, and the waits with a time limit.
# Sourced, not run.
# shellcheck shell=bash

# wine64 itself: the `wine` and `winepath` wrappers start the 32-bit loader
# first, and this machine's kernel may run no 32-bit programs.
# shellcheck disable=SC2034 # used by the scripts that source this file
wine_dir=/usr/lib/wine
# Wine's own messages would mix with the tests' output.
export WINEDEBUG=-all

# The waits with a time limit, and die, shared with the session scripts.
# shellcheck source=scripts/lib/limits.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/limits.bash"

# load_session: the display and Wine prefix of this test run, from the file
# the setup test wrote (SPEED_WINE_SESSION, set by speed_add_wine_test).
load_session() {
  local file=${SPEED_WINE_SESSION:-}
  [[ -n ${file} ]] || die "SPEED_WINE_SESSION is not set: run the test through CTest (speed_add_wine_test)"
  [[ -f ${file} ]] || die "no Wine session at ${file}: the wine.setup test has not run"
  # shellcheck disable=SC1090
  source "${file}"
}
