# The waits with a time limit that every script here keeps to, and how a
# script gives up. Sourced, not run; `script` names the sourcing script in
# its messages (its file name when unset), and `failure_logs` (name=file
# entries) lists logs to show when it gives up.
# shellcheck shell=bash

failure_logs=()

die() {
  echo "${script:-${0##*/}}: $*" >&2
  local entry
  for entry in "${failure_logs[@]}"; do
    [[ -s ${entry#*=} ]] && sed "s/^/${entry%%=*}: /" "${entry#*=}" >&2
  done
  exit 1
}

# Whether a process is running (a zombie, which has ended, does not count).
alive() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [[ ${stat%% *} != Z ]]
}

# Whether a process has ended (a zombie has).
process_ended() { ! alive "$1"; }

# wait_until SECONDS WHAT COMMAND...: runs COMMAND every 50 ms until it
# succeeds; after SECONDS ends the script, saying it waited for WHAT.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds + 1)) tries=$((seconds * 20))
  while ! "$@"; do
    if ((tries-- <= 0 || SECONDS >= deadline)); then
      die "gave up after ${seconds} s waiting for ${what}"
    fi
    sleep 0.05
  done
}

# limited SECONDS WHAT COMMAND...: runs COMMAND with a time limit; when it
# runs out, ends the script saying which step did not finish. Otherwise
# returns COMMAND's own status.
limited() {
  local seconds=$1 what=$2
  shift 2
  local status=0
  timeout --kill-after=2 "$seconds" "$@" || status=$?
  if ((status == 124 || status == 137)); then
    die "${what} did not finish within ${seconds} s"
  fi
  return "${status}"
}
