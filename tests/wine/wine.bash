# Shared by the Wine scripts: where Wine is and the waits with a time limit.
# Sourced, not run.
# shellcheck shell=bash

# wine64 itself: the `wine` and `winepath` wrappers start the 32-bit loader
# first, and this machine's kernel may run no 32-bit programs.
# shellcheck disable=SC2034 # used by the scripts that source this file
wine_dir=/usr/lib/wine
# Wine's own messages would mix with the tests' output.
export WINEDEBUG=-all

die() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# Whether a process has ended (a zombie has).
not_running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  [[ ${stat%% *} == Z ]]
}

# wait_until SECONDS WHAT COMMAND...: runs COMMAND every 100 ms until it
# succeeds; after SECONDS ends the script, saying it waited for WHAT.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds + 1)) tries=$((seconds * 10))
  while ! "$@"; do
    if ((tries-- <= 0 || SECONDS >= deadline)); then
      die "gave up after ${seconds} s waiting for ${what}"
    fi
    sleep 0.1
  done
}

# limited SECONDS WHAT COMMAND...: runs COMMAND with a time limit; when it
# runs out, ends the script saying which step did not finish. Otherwise
# returns COMMAND's own status.
limited() {
  local seconds=$1 what=$2
  shift 2
  local status=0
  timeout --kill-after=2 "${seconds}" "$@" || status=$?
  if ((status == 124 || status == 137)); then
    die "${what} did not finish within ${seconds} s"
  fi
  return "${status}"
}

# load_session: the display and Wine prefix of this test run, from the file
# the setup test wrote (SPEED_WINE_SESSION, set by speed_add_wine_test).
load_session() {
  local file=${SPEED_WINE_SESSION:-}
  [[ -n ${file} ]] || die "SPEED_WINE_SESSION is not set: run the test through CTest (speed_add_wine_test)"
  [[ -f ${file} ]] || die "no Wine session at ${file}: the wine.setup test has not run"
  # shellcheck disable=SC1090
  source "${file}"
}
