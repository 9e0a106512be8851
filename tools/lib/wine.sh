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
