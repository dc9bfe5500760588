# Shared by the Wine scripts of the tests: the Windows plumbing every script
# here uses (scripts/lib/wine.bash: the loaders, the waits with a time limit,
# die), and the test run's session. Sourced, not run.
# shellcheck shell=bash

# shellcheck source=scripts/lib/wine.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine.bash"

# load_session: the display and Wine prefix of this test run, from the file
# the setup test wrote (SPEED_WINE_SESSION, set by speed_add_wine_test).
load_session() {
  local file=${SPEED_WINE_SESSION:-}
  [[ -n ${file} ]] || die "SPEED_WINE_SESSION is not set: run the test through CTest (speed_add_wine_test)"
  [[ -f ${file} ]] || die "no Wine session at ${file}: the wine.setup test has not run"
  # shellcheck disable=SC1090
  source "${file}"
}
