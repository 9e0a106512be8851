#!/usr/bin/env bash
# The Windows packages: the zip holds the stripped program alone, marked for ASLR, high-entropy
# ASLR and DEP; a second build from scratch packs the same installer and zip, byte for byte.
# The installer, under Wine in a Wine prefix of its own, gets a silent install for the
# current user and one for all users; each time the Start-menu shortcut, the entry under Apps
# with its version and icon, the program starting from the installed folder on a virtual
# display and closing, and a silent uninstall that removes every installed file, the shortcut
# and the entry. The user's settings stay after a plain uninstall and go with /RemoveSettings;
# an uninstall by hand asks, and Enter on its question keeps them.
#
#   ZIVRA_WIN_PACKAGE_DIR        the release cross build that tools/windows-package.sh makes
#   ZIVRA_INSTALLER_SCREENSHOT   write the screen with the uninstaller's question as PNG
#                                (ImageMagick's import)
set -eEuo pipefail
# A command that ends the check through set -e says so, rather than leaving a silent failure.
trap 'echo "installer: stopped at line $LINENO by: $BASH_COMMAND (status $?)"' ERR
screenshot=${ZIVRA_INSTALLER_SCREENSHOT:+$(readlink -f "$ZIVRA_INSTALLER_SCREENSHOT")}
cd "$(dirname "$0")/../.."
export ZIVRA_WIN_PACKAGE_DIR="${ZIVRA_WIN_PACKAGE_DIR:-$PWD/build-win-release}"
bash tools/windows-package.sh >/dev/null
version=$(sed -n 's/^project(Zivra VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
installer="$ZIVRA_WIN_PACKAGE_DIR/packages/zivra-$version-win64.exe"
. tools/lib/wine.sh
work=$(mktemp -d)
export WINEDEBUG=-all WINEPREFIX="$work/prefix"

. tools/lib/virtual-display.sh
. tools/lib/processes.sh

virtual_display_pid=""
cleanup() {
  # The prefix is this check's own: its Wine processes end with it.
  "$wineserver" -k 2>/dev/null || true
  if [ -n "$virtual_display_pid" ]; then kill "$virtual_display_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
# A display of this check's own, on a number Xvfb picks itself: a number chosen by the lock
# files that no server holds yet can be taken by a check started beside this one, and the two
# would then share a display, which the first to end takes away.
start_virtual_display "$work" 1024x768x24 || { echo "installer: Xvfb did not start"; exit 1; }
prepare_wine_prefix

fail() { echo "installer: $*"; exit 1; }

# The zip holds the program alone, stripped of its debugging information.
zip="$ZIVRA_WIN_PACKAGE_DIR/packages/zivra-$version-win64.zip"
listing=$(unzip -Z1 "$zip")
[ "$listing" == "zivra-$version-win64/zivra.exe" ] || fail "the zip holds: $listing"
unzip -q "$zip" -d "$work/zip"
zipped_exe="$work/zip/zivra-$version-win64/zivra.exe"
x86_64-w64-mingw32-objdump -h "$zipped_exe" | grep -q '\.debug_' && fail "zivra.exe is not stripped"
# The lean build for size keeps zivra.exe within its budget of 334 KB.
size=$(stat -c %s "$zipped_exe")
[ "$size" -le $((334 * 1024)) ] || fail "zivra.exe is $size bytes, more than 334 KB"
# Hardened as Windows loads it: relocatable at a random base (ASLR), anywhere in the 64-bit
# address space (high-entropy ASLR), and with data that is never run (DEP). Without its
# relocations, a program marked for ASLR is loaded at its fixed base all the same.
characteristics=$(x86_64-w64-mingw32-objdump -p "$zipped_exe" |
  awk '/^DllCharacteristics/ {on = 1; next} on && /^\t\t/ {print $1; next} {on = 0}' | sort | xargs)
[ "$characteristics" == "DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT" ] ||
  fail "zivra.exe's DllCharacteristics are '$characteristics'"
x86_64-w64-mingw32-objdump -h "$zipped_exe" | grep -q ' \.reloc ' || fail "zivra.exe has no .reloc"
# The same commit packs the same bytes: a second release build from scratch, in a folder of its
# own, makes the same installer and zip.
ZIVRA_WIN_PACKAGE_DIR="$work/again" bash tools/windows-package.sh >/dev/null
for package in "$installer" "$zip"; do
  cmp -s "$package" "$work/again/packages/$(basename "$package")" ||
    fail "a second build made another $(basename "$package")"
done
# Runs a Wine command and waits until every process it started in the prefix has ended
# (an NSIS uninstaller hands over to a copy of itself and returns at once).
settle() { "$wine" "$@" >/dev/null 2>&1; timeout 120 "$wineserver" -w; }
# Both print nothing for a value or a path they cannot read: the comparison that follows says
# what is missing, where a failed `wine reg query` would otherwise end the check silently.
reg_value() {  # hive\key value
  { "$wine" reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' |
    awk -v v="$2" '$1 == v {$1=$2=""; sub(/^ +/, ""); print}'
}
unix_path() { { "$wine" winepath -u "$1" 2>/dev/null || true; } | tr -d '\r'; }
# An X server that takes the connection and never answers does not hold the check up.
on_screen() { timeout 10 xwininfo -root -tree 2>/dev/null | grep -q '"Zivra"'; }
settings='HKCU\Software\VELMO Zivra\Licenser'

# mode: CurrentUser or AllUsers; hive: where its Apps entry goes; shortcut: its Start menu.
check_mode() {
  local mode=$1 hive=$2 start_menu=$3 uninstall_flags=$4
  local key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zivra"
  settle "$installer" /S "/$mode"

  [ "$(reg_value "$key" DisplayVersion)" == "$version" ] || fail "$mode: no Apps entry $version"
  [ "$(reg_value "$key" DisplayName)" == "Zivra" ] || fail "$mode: Apps entry not named Zivra"
  local location exe_dir icon
  location=$(reg_value "$key" InstallLocation)
  icon=$(reg_value "$key" DisplayIcon)
  [ "$icon" == "$location\\zivra.exe,0" ] || fail "$mode: Apps icon is '$icon'"
  exe_dir=$(unix_path "$location")
  [ -f "$exe_dir/zivra.exe" ] && [ -f "$exe_dir/Uninstall.exe" ] ||
    fail "$mode: zivra.exe and Uninstall.exe are not in $location"
  cmp -s "$exe_dir/zivra.exe" "$zipped_exe" || fail "$mode: installed zivra.exe is not the zip's"
  local lnk
  lnk="$(unix_path "$start_menu")/Zivra.lnk"
  [ -f "$lnk" ] || fail "$mode: no Start-menu shortcut $start_menu\\Zivra.lnk"

  # The installed program starts, shows its window, and closes as by its close box.
  "$wine" "$location\\zivra.exe" >/dev/null 2>&1 &
  local zivra=$!
  for _ in $(seq 150); do on_screen && break; sleep 0.2; done
  on_screen || fail "$mode: the installed zivra.exe showed no window"
  "$wine" taskkill /IM zivra.exe >/dev/null 2>&1 || true
  for _ in $(seq 100); do on_screen || break; sleep 0.2; done
  on_screen && fail "$mode: zivra.exe did not close"
  ended_within "$zivra" 30 || fail "$mode: zivra.exe closed its window but did not end within 30 s"
  wait "$zivra" || true
  [ -n "$(reg_value "$settings" TStrl)" ] || fail "$mode: the program saved no settings"

  # shellcheck disable=SC2086
  settle "$location\\Uninstall.exe" /S $uninstall_flags
  [ ! -e "$exe_dir" ] || fail "$mode: the uninstall left $(ls -A "$exe_dir")"
  [ ! -e "$lnk" ] || fail "$mode: the uninstall left the shortcut"
  "$wine" reg query "$key" >/dev/null 2>&1 && fail "$mode: the uninstall left the Apps entry"
  return 0
}

# The uninstaller's windows on the display, the topmost first: the confirmation page and, while
# it is asked, the question about the settings, a window of its own.
uninstaller_window_ids() {
  { timeout 10 xwininfo -root -tree 2>/dev/null || true; } |
    grep -F '("un.exe" "un.exe")' | grep -vF '"Default IME"' | awk '{print $1}' || true
}
uninstaller_windows() { uninstaller_window_ids | grep -c . || true; }
# With no window manager the keyboard follows the pointer: Enter goes to the window under it,
# so the pointer is put on the topmost uninstaller window first.
press_enter() {
  xdotool mousemove --window "$(uninstaller_window_ids | head -n 1)" 20 20
  xdotool key Return
}
await_uninstaller_windows() {  # count what
  for _ in $(seq 150); do [ "$(uninstaller_windows)" -eq "$1" ] && return 0; sleep 0.2; done
  fail "$2"
}
# The uninstaller run by hand, answered with Enter alone: Enter on the confirmation page starts
# the uninstall, Enter on the question about the settings takes its default, which keeps them,
# and Enter on the last page closes it.
check_question() {
  settle "$installer" /S /CurrentUser
  local key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zivra' location exe_dir
  location=$(reg_value "$key" InstallLocation)
  exe_dir=$(unix_path "$location")
  "$wine" "$location\\Uninstall.exe" >/dev/null 2>&1 &
  await_uninstaller_windows 1 "the uninstaller showed no window"
  press_enter
  await_uninstaller_windows 2 "the uninstaller did not ask whether to remove the settings"
  [ -z "$screenshot" ] || import -window root "$screenshot"
  press_enter
  await_uninstaller_windows 1 "the question about the settings did not close on Enter"
  press_enter
  await_uninstaller_windows 0 "the uninstaller's last page did not close on Enter"
  timeout 120 "$wineserver" -w
  [ ! -e "$exe_dir" ] || fail "the uninstall by hand left $(ls -A "$exe_dir")"
  [ -n "$(reg_value "$settings" TStrl)" ] ||
    fail "Enter on the question removed the settings: Nej must be the default"
}

check_mode CurrentUser HKCU 'C:\users\root\AppData\Roaming\Microsoft\Windows\Start Menu\Programs' ""
# A plain uninstall keeps the user's settings.
[ -n "$(reg_value "$settings" TStrl)" ] || fail "a plain uninstall removed the settings"
check_question
check_mode AllUsers HKLM 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs' /RemoveSettings
"$wine" reg query "$settings" >/dev/null 2>&1 && fail "/RemoveSettings kept the settings"
echo "installer: $(stat -c %s "$installer") bytes; installs, starts and uninstalls for one user and for all"
