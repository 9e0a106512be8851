# Wine for the Windows checks and benchmarks. Sourced:
#   . tools/lib/wine.sh
#
# Sets wine (wine64 or wine on PATH, else Debian's /usr/lib/wine/wine64, which is not on PATH)
# and wineserver: the one beside the real wine binary, else the one on PATH. A wineserver
# looked for beside a symlink to wine would not be found, and the `wineserver -k` that ends a
# check's Wine processes would then fail unseen.
#
# prepare_wine_prefix [--unmanaged]
#   Sets up WINEPREFIX (wineboot). With --unmanaged, Wine draws every window's frame itself,
#   as on a display with no window manager.
#
# begin_wine_check NAME [SIZE]
#   The frame of a check of zivra.exe on a virtual display of its own: makes the scratch
#   folder $work, starts Xvfb with a screen of SIZE (1024x768x24 unless given; its pid in
#   $xvfb) and prepares WINEPREFIX unmanaged, there being no window manager. On exit it kills
#   the program whose pid the check left in $zivra, ends the prefix's Wine processes (the
#   prefix is the check's own) and the display, and removes $work. A display that does not
#   start fails the check with "NAME: Xvfb did not start".
# Wine names the Unix files of Windows paths in the locale's character set: in the POSIX locale
# of a bare container it cannot make a folder whose name has an "å", which the checks do (as a
# Swedish user's folders have). Outside a UTF-8 locale the checks run Wine in C.UTF-8.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then export LC_ALL=C.UTF-8; fi

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver="$(dirname "$(readlink -f "$wine")")/wineserver"
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo wineserver)

prepare_wine_prefix() {
  "$wine" wineboot -i >/dev/null 2>&1 || true
  if [ "${1:-}" = --unmanaged ]; then
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  fi
}

end_wine_check() {
  if [ -n "${zivra:-}" ]; then kill "$zivra" 2>/dev/null || true; fi
  "$wineserver" -k 2>/dev/null || true
  if [ -n "${xvfb:-}" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}

begin_wine_check() {
  . "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"
  work=$(mktemp -d)
  xvfb="" zivra=""
  trap end_wine_check EXIT
  start_virtual_display "$work" "${2:-1024x768x24}" || { echo "$1: Xvfb did not start"; exit 1; }
  xvfb=$virtual_display_pid
  prepare_wine_prefix --unmanaged
}
