# Running the Windows programs under Debian's Wine, for the tests, the soak
# and the benchmarks alike: which loader runs which program, whether this
# machine runs x86 programs at all, where a build put speed.exe, and a Wine
# prefix of a script's own. Sourced, not run; needs die and limited
# (scripts/lib/limits.bash), which it sources when they are missing.
# shellcheck shell=bash

if ! declare -F limited >/dev/null; then
  # shellcheck source=scripts/lib/limits.bash
  source "$(dirname "${BASH_SOURCE[0]}")/limits.bash"
fi

# Debian's Wine loaders, called directly: wine64 runs x64 programs, and
# `wine` (package wine32:i386) runs x86 ones. The wrappers in /usr/bin would
# start the 32-bit loader first whatever the program, and a 64-bit prefix
# runs both kinds of program whichever loader is called.
# shellcheck disable=SC2034 # used by the scripts that source this file
wine_dir=/usr/lib/wine
# Wine's own messages would mix with the scripts' output.
export WINEDEBUG=-all

# windows_architecture PROGRAM.exe: x86_64 or i686, as the program's PE
# header says (the COFF machine field after the "PE\0\0" signature, whose
# offset the DOS header gives at byte 60, both little-endian).
windows_architecture() {
  local bytes offset machine
  read -r -a bytes < <(od -An -v -t u1 -j 60 -N 4 "$1")
  ((${#bytes[@]} == 4)) || die "$1 is not a Windows program: it has no DOS header"
  offset=$((bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24))
  read -r -a bytes < <(od -An -v -t u1 -j $((offset + 4)) -N 2 "$1")
  ((${#bytes[@]} == 2)) || die "$1 is not a Windows program: it has no PE header"
  machine=$((bytes[0] | bytes[1] << 8))
  case ${machine} in
    $((0x8664))) echo x86_64 ;;
    $((0x14c))) echo i686 ;;
    *) die "$1 is a Windows program for machine $(printf '0x%x' "${machine}"), neither x64 nor x86" ;;
  esac
}

# wine_loader ARCHITECTURE: the loader that runs the architecture's programs
# (x86_64 or i686).
wine_loader() {
  case $1 in
    x86_64) echo "${wine_dir}/wine64" ;;
    i686) echo "${wine_dir}/wine" ;;
    *) die "no Wine loader for the architecture '$1'" ;;
  esac
}

# loader_for PROGRAM.exe: the loader that runs the program, for its
# architecture; called as "$(loader_for program.exe)" program.exe ..., so
# that it also runs under limited and timeout.
loader_for() {
  local architecture
  architecture=$(windows_architecture "$1") || exit 1
  wine_loader "${architecture}"
}

# why_no_x86_programs: says in one line why this machine cannot run x86
# Windows programs, and fails; succeeds silently where it can. It runs the
# 32-bit loader itself, which is what a kernel without 32-bit support
# (CONFIG_IA32_EMULATION off, or ia32_emulation=0 on its command line)
# refuses.
why_no_x86_programs() {
  if [[ ! -x ${wine_dir}/wine ]]; then
    echo "Debian's 32-bit Wine loader (${wine_dir}/wine, package wine32:i386) is not installed"
    return 1
  fi
  if ! "${wine_dir}/wine" --version >/dev/null 2>&1; then
    echo "this kernel runs no 32-bit programs (CONFIG_IA32_EMULATION is off or ia32_emulation=0)"
    return 1
  fi
}

# windows_build ARCHITECTURE: the folder scripts/build-windows builds the
# architecture's programs in.
windows_build() { echo "build-windows-$1"; }

# windows_program ARCHITECTURE: the program, speed.exe, wherever app/ builds
# it in that folder; fails when it has not been built.
windows_program() {
  local folder program
  folder=$(windows_build "$1")
  program=$(find "${folder}/app" -name speed.exe -print -quit 2>/dev/null)
  [[ -n ${program} ]] || die "no speed.exe in ${folder}/app: build it with scripts/build-windows $1"
  echo "${program}"
}

# build_windows_tools ARCHITECTURE TARGET...: the architecture's Windows
# build (scripts/build-windows, from the top of the checkout) with its
# measuring tools (SPEED_BUILD_BENCHMARKS), of which it builds the program
# and the TARGETs named.
build_windows_tools() {
  local arch=$1 folder
  shift
  folder=$(windows_build "${arch}")
  scripts/build-windows "${arch}" >/dev/null
  cmake -S . -B "${folder}" -DSPEED_BUILD_BENCHMARKS=ON >/dev/null
  cmake --build "${folder}" --target speed_app "$@"
}

# windows_path FILE: the file's path as a Windows program sees it, on Wine's
# drive Z: (the host's root).
windows_path() {
  local path
  path=$(realpath "$1")
  echo "Z:${path//\//\\}"
}

# make_wine_prefix PREFIX LOG [SECONDS]: a fresh Wine prefix in PREFIX, which
# it exports as WINEPREFIX, with a wineserver that stays up until
# `"${wine_dir}/wineserver" -k` ends it (the programs of a run start faster
# when it is already there). Wine's output goes to LOG. A new prefix would
# offer to download Mono and Gecko, in dialogs no one answers: the two are
# switched off while it is made. Gives up after SECONDS (default 240).
make_wine_prefix() {
  local prefix=$1 log=$2 seconds=${3:-240}
  rm -rf "${prefix}"
  mkdir -p "${prefix}"
  export WINEPREFIX=${prefix}
  "${wine_dir}/wineserver" -p </dev/null >>"${log}" 2>&1
  WINEDLLOVERRIDES="mscoree,mshtml=" limited "${seconds}" "wineboot creating ${prefix}" \
    "${wine_dir}/wine64" wineboot.exe -i </dev/null >>"${log}" 2>&1 ||
    die "wineboot failed for ${prefix}: $(tail -n 5 "${log}")"
}

# end_wine_prefix: ends the wineserver of the current WINEPREFIX, and with it
# every program still running there, and waits until it has gone.
end_wine_prefix() {
  limited 30 "wineserver -k for ${WINEPREFIX}" "${wine_dir}/wineserver" -k 2>/dev/null || true
  limited 30 "the wineserver of ${WINEPREFIX} to end" "${wine_dir}/wineserver" -w 2>/dev/null || true
}
