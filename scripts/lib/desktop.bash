# Helpers for the scripts that run the program in a session of their own:
# on a virtual X display (scripts/bench-startup, screenshot,
# try-desktop-region; tests/session/check-x11-session) or under a headless
# Wayland compositor (tests/session/check-wayland-session).
# Sourced, not run. The sourcing script sets `script` to its own name first.
#
# Two promises to whoever runs these scripts:
#  - every wait has a time limit, and when it runs out the script says what it
#    was waiting for and exits non-zero;
#  - nothing the script starts outlives it: the work runs in a D-Bus session
#    of its own (private_session; so no bus is ever autolaunched) and, when
#    it ends, every process is looked for that carries this run's mark in
#    its environment; any one found is reported, killed, and fails the
#    script.
# shellcheck shell=bash

: "${script:?set script to the name of the script before sourcing desktop.bash}"
lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Debian's Python: the one with python3-gi (a python3 earlier in PATH, such
# as a pyenv shim, may lack it).
python=/usr/bin/python3

# shellcheck source=scripts/lib/limits.bash
source "${lib_dir}/limits.bash"

note() { echo "${script}: $*"; }

# The main window's form, whose caption and frame the checks compare with what
# the program shows, read by the generator of its description.
form_file=${lib_dir}/../../mainwindow/mainwindow.ui
form_tool() { "${python}" "${lib_dir}/../../forms/tools/ui_to_description.py" "$@" "${form_file}"; }

# The window's caption.
form_caption() { form_tool --caption || die "cannot read the window's caption from ${form_file}"; }

# The window's designed outer frame, "X Y W H": the form's Left, Top, Width
# and Height.
designed_frame() { form_tool --frame || die "cannot read the designed frame from ${form_file}"; }

# leak_check_preload PROGRAM: the LD_PRELOAD a run of PROGRAM needs so that
# LeakSanitizer, where PROGRAM carries it (the sanitized build), still sees
# what the system's graphics driver holds when the program exits. Qt's
# platform plugins reach Mesa's DRI driver through EGL or GLX and unload it
# at exit, before the leak check: the driver's memory, reachable only from
# the driver's own data, then reads as a leak of an unknown module that no
# suppression by library name can match. Loaded before the program, the
# driver is never unloaded, so its memory is reached and the program's own
# leaks are still reported. Debian installs every Mesa DRI driver as one
# file under several names, so the one preloaded is whichever the plugin
# opens. Prints nothing for a program without LeakSanitizer, or where Mesa
# has no such driver.
leak_check_preload() {
  local symbols drivers
  symbols=$(nm -D --defined-only "$1" 2>/dev/null) || return 0
  [[ ${symbols} == *' __lsan_do_leak_check'$'\n'* ]] || return 0
  drivers=$(compgen -G "/usr/lib/*/dri/swrast_dri.so") || return 0
  echo "${drivers%%$'\n'*}"
}

# Processes this script started, ended newest first by stop_processes.
session_pids=()
# The exit status of the process wait_for_exit waited for.
exit_status=0

# Ends every process in session_pids: SIGTERM, then SIGKILL for any that is
# still running 5 s later.
stop_processes() {
  local i pid
  for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
    pid=${session_pids[i]}
    if alive "${pid}"; then
      kill -TERM "${pid}" 2>/dev/null || true
      for _ in $(seq 100); do
        alive "${pid}" || break
        sleep 0.05
      done
      if alive "${pid}"; then
        echo "${script}: process ${pid} ($(tr '\0' ' ' <"/proc/${pid}/cmdline" 2>/dev/null)) did not end on SIGTERM; killing it" >&2
        kill -KILL "${pid}" 2>/dev/null || true
      fi
    fi
    wait "${pid}" 2>/dev/null || true
  done
  session_pids=()
}

# The processes of this run still there: those whose environment holds the
# run's mark.
marked_processes() {
  grep -lzxF -- "$1" /proc/[0-9]*/environ 2>/dev/null | sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' || true
}

# Whether the session bus (process $1) has written its address, or has ended.
bus_reported() { [[ -s ${work}/bus-address ]] || ! alive "$1"; }

# private_session SECONDS: the rest of the script runs in a session of its
# own, stopped after SECONDS: its own D-Bus session bus (so no bus is ever
# autolaunched, and the services the bus starts, dconf and the accessibility
# bus, are the run's own and keep their files in its folders), its own work
# folder (`work`), runtime and settings folders (XDG_RUNTIME_DIR,
# XDG_CONFIG_HOME), and Qt on the X display the script starts. Every
# process started from here on carries the run's mark in its environment.
# However the script ends, end_private_session then ends what it started.
private_session() {
  session_seconds=$1
  work=$(mktemp -d)
  mkdir -m 700 "${work}/runtime" "${work}/config"
  mkfifo "${work}/never"
  session_mark="SPEED_SCRIPT_RUN=${script}-$$-${RANDOM}${RANDOM}"
  trap end_private_session EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM HUP
  # The time limit: a watchdog, started before the mark and so no process of
  # the run, ends every process of the run and then the script. It waits in
  # a builtin, on a pipe that nobody writes to, so that it is one process.
  (
    trap - EXIT INT TERM HUP
    read -rt "${session_seconds}" <>"${work}/never" || true
    : >"${work}/overtime"
    mapfile -t left < <(marked_processes "${session_mark}")
    ((${#left[@]} == 0)) || kill -TERM "${left[@]}" 2>/dev/null || true
    kill -TERM $$
  ) &
  session_watchdog=$!
  export "${session_mark?}" XDG_RUNTIME_DIR="${work}/runtime" XDG_CONFIG_HOME="${work}/config"
  # The programs show on our own X display, whatever session the caller has
  # (a Wayland desktop, or a test run with Qt's offscreen platform).
  unset WAYLAND_DISPLAY DBUS_SESSION_BUS_PID DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE
  export QT_QPA_PLATFORM=xcb
  # The bus and the services it starts write to their own log, shown only
  # when the run fails.
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"${work}/bus-address" \
    >"${work}/bus.log" 2>&1 &
  session_bus=$!
  wait_until 30 "the session bus (dbus-daemon) to give its address" bus_reported "${session_bus}"
  [[ -s ${work}/bus-address ]] || die "the session bus (dbus-daemon) ended at start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "${work}/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
}

# end_private_session [COMMAND...]: the end of a private session, run when
# the script exits: runs COMMAND (say, to end a server the run started),
# ends the processes in session_pids and then the bus, whose services end
# with it, and checks that nothing of the run is left running; anything
# found is reported and killed and fails the script. Exits with the script's
# status, or 1 when something was left, 124 when the run took too long.
end_private_session() {
  local status=$?
  trap - EXIT INT TERM HUP
  # The helpers used from here on are not of the run.
  unset "${session_mark%%=*}"
  kill -TERM "${session_watchdog}" 2>/dev/null || true
  wait "${session_watchdog}" 2>/dev/null || true
  if [[ -e ${work}/overtime ]]; then
    echo "${script}: stopped: the run took longer than ${session_seconds} s" >&2
    status=124
  elif ((status == 130)); then
    echo "${script}: interrupted" >&2
  fi
  if (($#)); then "$@" 2>/dev/null || true; fi
  stop_processes
  kill -TERM "${session_bus}" 2>/dev/null || true
  wait "${session_bus}" 2>/dev/null || true
  local left=()
  for _ in $(seq 40); do
    mapfile -t left < <(marked_processes "${session_mark}")
    ((${#left[@]} == 0)) && break
    sleep 0.05
  done
  if ((${#left[@]})); then
    echo "${script}: processes of this run still running after it ended:" >&2
    ps -o pid=,args= -p "$(
      IFS=,
      echo "${left[*]}"
    )" >&2 || true
    kill -KILL "${left[@]}" 2>/dev/null || true
    status=1
  fi
  if ((status != 0)) && [[ -s ${work}/bus.log ]]; then
    echo "${script}: the session bus and its services said:" >&2
    sed 's/^/  /' "${work}/bus.log" >&2
  fi
  rm -rf "${work}"
  exit "${status}"
}

# Whether Xvfb (process $1) has written its display number, or has ended.
display_reported() { [[ -s ${work}/display ]] || ! alive "$1"; }

# start_display [CPU]: a virtual X display of our own on the first free
# number (Xvfb on processor CPU when given); exports DISPLAY.
start_display() {
  local cpu=${1:-} pin=() xvfb
  [[ -n ${cpu} ]] && pin=(taskset -c "${cpu}")
  "${pin[@]}" Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp \
    3>"${work}/display" 2>"${work}/xvfb.log" &
  xvfb=$!
  session_pids+=("${xvfb}")
  wait_until 30 "the X server (Xvfb) to report its display number" display_reported "${xvfb}"
  if [[ ! -s ${work}/display ]]; then
    cat "${work}/xvfb.log" >&2
    die "the X server (Xvfb) ended at start"
  fi
  DISPLAY=":$(head -n1 "${work}/display")"
  export DISPLAY
}

# Whether a window manager has announced itself on the display.
window_manager_running() {
  timeout 2 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# start_window_manager [SECONDS]: a window manager that honours the window's
# hints and frames it, as a desktop does; without one no window takes the
# keyboard focus. Waits SECONDS (default 30) for it to take the display.
start_window_manager() {
  NO_AT_BRIDGE=1 xfwm4 --compositor=off >"${work}/xfwm4.log" 2>&1 &
  session_pids+=($!)
  wait_until "${1:-30}" "the window manager (xfwm4) to take the display" window_manager_running
}

# Starts the session's accessibility bus, so that a program started later
# publishes its controls there and check_label can read them.
start_accessibility_bus() {
  limited 10 "starting the accessibility bus (at-spi-bus-launcher)" \
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
}

# find_window SECONDS PATTERN: prints the id of the first visible window whose
# name matches the regular expression PATTERN. Asked again every 0.2 s rather
# than waited for by one search: a window that goes while xdotool reads it (a
# browser opens and closes a few as it starts) makes a search fail at once.
find_window() {
  local seconds=$1 pattern=$2 ids=
  local deadline=$((SECONDS + seconds))
  until ids=$(timeout 2 xdotool search --onlyvisible --name "${pattern}" 2>/dev/null) &&
    [[ -n ${ids} ]]; do
    ((SECONDS < deadline)) || die "no visible window named '${pattern}' appeared within ${seconds} s"
    sleep 0.2
  done
  echo "${ids%%$'\n'*}"
}

# Whether a visible window's name matches the regular expression $1.
window_shown() {
  [[ -n $(timeout 2 xdotool search --onlyvisible --name "$1" 2>/dev/null) ]]
}

window_active() { [[ $(timeout 2 xdotool getactivewindow 2>/dev/null) == "$1" ]]; }

# wait_for_focus WINDOW: until the window manager has made WINDOW the active
# window, so that typed keys reach it.
wait_for_focus() {
  wait_until 5 "window $1 to become the active window" window_active "$1"
}

# The outer frame of WINDOW, twice: as the client area widened by the frame
# extents the window manager announces, and as the geometry of the frame
# window the client lives in. Prints "X Y W H X Y W H".
frame_geometry() {
  local window=$1 x y w h left right top bottom parent
  read -r x y w h < <(timeout 2 xwininfo -id "${window}" |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
         /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }') || true
  read -r left right top bottom < <(timeout 2 xprop -id "${window}" _NET_FRAME_EXTENTS |
    awk -F'= ' 'NF == 2 { gsub(",", ""); print $2 }') || true
  # The window manager's frame: the client's parent, unless that is the root.
  parent=$(timeout 2 xwininfo -tree -id "${window}" |
    awk '/Parent window id:/ && !/the root window/ { print $4 }')
  local px='?' py='?' pw='?' ph='?'
  if [[ -n ${parent} ]]; then
    read -r px py pw ph < <(timeout 2 xwininfo -id "${parent}" |
      awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
           /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }') || true
  fi
  if [[ -z ${left} || -z ${x} ]]; then
    echo "? ? ? ? ${px} ${py} ${pw} ${ph}"
  else
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom)) ${px} ${py} ${pw} ${ph}"
  fi
}

# check_frame WINDOW X Y W H: the window's outer frame, by both measures of
# frame_geometry, lies at X,Y and is W x H. Waits up to 10 s for the window
# manager to settle (a busy machine may take that long), then fails naming
# what it saw.
check_frame() {
  local window=$1 expected="$2 $3 $4 $5" seen=''
  local fx fy fw fh px py pw ph deadline=$((SECONDS + 10))
  while true; do
    seen=$(frame_geometry "${window}")
    [[ ${seen} == "${expected} ${expected}" ]] && break
    ((SECONDS < deadline)) || break
    sleep 0.1
  done
  read -r fx fy fw fh px py pw ph <<<"${seen}"
  if [[ ${seen} != "${expected} ${expected}" ]]; then
    die "the window's frame is at ${fx},${fy}, ${fw} x ${fh} by its frame extents and at" \
      "${px},${py}, ${pw} x ${ph} by the window manager's frame window; expected $2,$3, $4 x $5"
  fi
  note "window frame at ${fx},${fy}, ${fw} x ${fh}, as expected"
}

# check_label PID TITLE TEXT: the window named TITLE of process PID shows a
# label whose text is TEXT (lines separated by line feeds), as the program
# tells screen readers; waits up to 10 s for it. On failure prints the labels
# the window has.
check_label() {
  limited 30 "reading the window's labels over the accessibility bus" \
    "${python}" "${lib_dir}/accessible_check.py" --pid "$1" --window "$2" --label "$3" \
    --timeout 10 || die "the window '$2' does not show the expected text (see above)"
}

# type_into PID TITLE FIELD TEXT: replaces the text of the focused edit box,
# named FIELD in the window TITLE of process PID, by typing TEXT, and checks
# over the accessibility bus that the box holds TEXT. xdotool types a
# character that is not on the keyboard map by binding a spare key to it for a
# moment, and the program may read that key before the new binding reaches
# it; a text that came out wrong is typed again (3 tries).
type_into() {
  local pid=$1 title=$2 field=$3 text=$4 attempt
  for attempt in 1 2 3; do
    limited 5 "pressing Ctrl+A" xdotool key ctrl+a
    limited 30 "typing '${text}'" xdotool type --delay 50 "${text}"
    if limited 30 "reading the edit box over the accessibility bus" \
      "${python}" "${lib_dir}/accessible_check.py" --pid "${pid}" --window "${title}" \
      --field "${field}" --text "${text}" --timeout 2 2>"${work}/typed.log"; then
      return 0
    fi
    note "typing '${text}' into «${field}» came out wrong (try ${attempt})"
  done
  cat "${work}/typed.log" >&2
  die "could not type '${text}' into «${field}»"
}

# check_picture FILE W H: FILE is a W x H picture with more than a few colours
# (not an empty or blank grab).
check_picture() {
  local file=$1 size colours
  read -r size colours < <(/usr/bin/identify -format '%wx%h %k\n' "${file}" 2>/dev/null |
    head -n1) || true
  [[ ${size} == "$2x$3" ]] || die "${file} is ${size:-unreadable}, expected $2x$3"
  ((${colours:-0} > 8)) || die "${file} has only ${colours} colours: not a picture of the window"
}


# wait_for_exit PID SECONDS WHAT: waits for the child PID to end and sets
# exit_status to its exit status.
# shellcheck disable=SC2034 # exit_status is read by the sourcing script
wait_for_exit() {
  local pid=$1 seconds=$2 what=$3
  wait_until "${seconds}" "${what}" process_ended "${pid}"
  exit_status=0
  wait "${pid}" || exit_status=$?
}
