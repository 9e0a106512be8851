#!/usr/bin/env bash
# The Debian package on a clean Debian 12, as a user gets it: a fresh minimal root made with
# debootstrap, `apt install ./zivra_VERSION_ARCH.deb` in it, the launcher entry and the icons
# where a desktop looks for them, the launcher's Exec line started by a user on a virtual display
# until the window is mapped and then ended as a session ends it, and `apt remove --purge zivra`
# with `apt autoremove --purge`, after which no file of the package is left; the packages that
# apt keeps from those the install brought in are listed.
#
# It needs root and the Debian archive (debootstrap and apt download from it), so the test
# command does not run it.
#
#   bash tests/scripts/debian-install-check.sh [PACKAGE.deb]
#     without a package, tools/debian-package.sh builds it from debian/ in
#     ZIVRA_DEB_PACKAGE_DIR (default: build-deb)
#   ZIVRA_DEBIAN_BASE=TAR     start from this tar of a `debootstrap --variant=minbase bookworm`
#                             root instead of running debootstrap
#   ZIVRA_DEBIAN_MIRROR=URL   the archive (default: http://deb.debian.org/debian)
#   ZIVRA_SCREENSHOT=FILE     write the virtual display, with the window on it, as XWD
#   ZIVRA_KEEP_ROOT=1         keep the root (its folder is printed) instead of removing it
set -euo pipefail
# The files named on the command line and in the environment are found from the caller's folder.
deb=${1:+$(readlink -f "$1")}
base=${ZIVRA_DEBIAN_BASE:+$(readlink -f "$ZIVRA_DEBIAN_BASE")}
screenshot=${ZIVRA_SCREENSHOT:+$(readlink -f "$ZIVRA_SCREENSHOT")}
cd "$(dirname "$0")/../.."
. tools/lib/debian-root.sh
. tools/lib/virtual-display.sh
[ "$(id -u)" -eq 0 ] || { echo "debian-install-check: run as root (chroot, mount)"; exit 2; }
mirror=${ZIVRA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
user=anna

[ -n "$deb" ] || deb=$(bash tools/debian-package.sh)
deb=$(readlink -f "$deb")
app_id=$(dpkg-deb -c "$deb" | sed -n 's|.*/usr/share/applications/\(.*\)\.desktop$|\1|p')
[ -n "$app_id" ] || { echo "debian-install-check: $deb holds no launcher entry"; exit 1; }

work=$(mktemp -d /var/tmp/zivra-debian.XXXXXX)
root=$work/root
mkdir "$root"
mounts=()
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
  if [ "${ZIVRA_KEEP_ROOT:-0}" = 1 ]; then echo "root kept in $root"; else rm -rf "$work"; fi
}
trap cleanup EXIT
fail() { echo "debian-install-check: $*"; exit 1; }
step() { echo; echo "== $*"; }
# Every file and link of the system, without the ones that come and go with any apt run.
system_files() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp \
     -o -path ./run -o -path ./home -o -path ./root -o -path ./var/log -o -path ./var/cache/apt \
     -o -path ./var/lib/apt/lists -o -path ./var/cache/debconf \) -prune -o ! -type d -print |
     LC_ALL=C sort)
}

step "a clean Debian 12 in $root"
make_debian_root
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
mount -t sysfs sys "$root/sys" && mounts+=("$root/sys")
mount -t tmpfs shm "$root/dev/shm" && mounts+=("$root/dev/shm")
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts" && mounts+=("$root/dev/pts")
in_root useradd --create-home "$user"
in_root apt-get update -qq
# Up to date, as a machine that is kept so: the package's install then upgrades nothing.
in_root apt-get upgrade -y -qq >/dev/null
# What this check itself uses, installed before the package so that they are not counted as
# its leftovers: a virtual display and xwininfo.
in_root apt-get install -y -qq --no-install-recommends xvfb x11-utils >/dev/null
in_root dpkg-query -W -f='${Package}\n' | LC_ALL=C sort >"$work/packages-before"
system_files >"$work/files-before"

step "apt install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root sh -c "cd /tmp && apt install -y ./$(basename "$deb")" 2>&1 | grep -v 'stable CLI' |
  grep -E '^(The following|  |Setting up zivra|Selecting previously unselected package zivra)' || true
# The downloaded file is the user's, not the package's.
rm "$root/tmp/$(basename "$deb")"
in_root dpkg-query -W -f='${Status} ${Version}\n' zivra | grep -q '^install ok installed' ||
  fail "zivra is not installed"
in_root dpkg -L zivra >"$work/zivra-files"

step "where the launcher entry, the metainfo and the icons are"
grep -E '/(applications|metainfo|icons)/.*\.(desktop|xml|png|svg)$|/bin/' "$work/zivra-files"
desktop=/usr/share/applications/$app_id.desktop
[ -f "$root$desktop" ] || fail "no launcher entry $desktop"
[ -f "$root/usr/share/metainfo/$app_id.metainfo.xml" ] || fail "no metainfo"
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
  [ -f "$root/usr/share/icons/hicolor/$size/apps/$app_id.png" ] || fail "no $size icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
icon=$(sed -n 's/^Icon=//p' "$root$desktop")
[ "$icon" == "$app_id" ] || fail "the launcher's icon is '$icon'"
# What the program loads besides its libraries, brought by its dependencies.
for needed in /usr/share/qt6/translations/qt_sv.qm \
              /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so \
              /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so \
              /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf; do
  [ -e "$root$needed" ] || fail "$needed is missing after the install"
  echo "from a dependency: $needed"
done

step "the launcher's Exec line, started by $user on a virtual display"
# The launcher entry's command, without field codes (the entry takes no files).
exec_line=$(sed -n 's/^Exec=//p' "$root$desktop" | sed 's/ *%[a-zA-Z]//g')
echo "Exec=$exec_line"
fbdir=/tmp/framebuffer
mkdir -p "$root$fbdir"
# The root's own Xvfb, installed in it above with the tools of this check.
virtual_display_xvfb=(chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin Xvfb)
start_virtual_display "$work" 800x600x24 -fbdir "$fbdir" || fail "Xvfb did not start"
xvfb=$virtual_display_pid
display=$DISPLAY
chroot --userspec="$user:$user" "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin \
  HOME="/home/$user" LANG=C.UTF-8 DISPLAY="$display" sh -c "exec $exec_line" \
  >"$work/program.log" 2>&1 &
program=$!
viewable() {
  in_root xwininfo -display "$display" -name Zivra 2>/dev/null | grep -q 'Map State: IsViewable'
}
for _ in $(seq 100); do viewable && break; sleep 0.1; done
viewable || { cat "$work/program.log"; fail "the window was not mapped"; }
in_root xwininfo -display "$display" -name Zivra | grep -E 'Window id|Width|Height|Map State'
# On X11 a desktop pairs the window with its launcher by the window's class.
window=$(in_root xwininfo -display "$display" -name Zivra | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
wm_class=$(in_root xprop -display "$display" -id "$window" WM_CLASS)
echo "$wm_class"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$root$desktop")
[[ "$wm_class" == *"\"$startup_class\""* ]] ||
  fail "the window's class is not the launcher's StartupWMClass=$startup_class"
[ -n "$screenshot" ] && cp "$root$fbdir/Xvfb_screen0" "$screenshot"
kill -TERM "$program"
status=0
wait "$program" || status=$?
[ "$status" -eq 0 ] || { cat "$work/program.log"; fail "the program ended with status $status"; }
settings="/home/$user/.config/VELMO Zivra.conf"
[ -f "$root$settings" ] || fail "the program saved no settings in $settings"
echo "closed normally; its settings: $settings"
kill "$xvfb" && wait "$xvfb" 2>/dev/null || true
xvfb=""

step "apt remove --purge zivra; apt autoremove --purge"
in_root apt remove --purge -y zivra 2>&1 | grep -E '^(The following|  |Removing|Purging)' || true
in_root apt autoremove --purge -y 2>&1 | grep -E '^(The following|  )' || true
# Purged, the package is gone from dpkg's records or marked not installed, with no conffiles.
status=$(in_root dpkg-query -W -f='${db:Status-Status}' zivra 2>/dev/null || true)
[ -z "$status" ] || [ "$status" == not-installed ] || fail "zivra's state is still '$status'"
left=()
while read -r path; do
  [ -e "$root$path" ] && [ ! -d "$root$path" ] && left+=("$path")
done <"$work/zivra-files"
[ ${#left[@]} -eq 0 ] || fail "the removal left: ${left[*]}"
found=$(cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./home \) \
  -prune -o \( -iname '*zivra*' -o -name "$app_id*" \) -print)
[ -z "$found" ] || fail "found after the removal: $found"
in_root dpkg-query -W -f='${Package}\n' | LC_ALL=C sort >"$work/packages-after"
system_files >"$work/files-after"
echo "no file of zivra is left"
# apt's autoremove keeps a package that satisfies an alternative of an installed package's
# dependency, even when only zivra's dependencies brought it in.
kept=$(LC_ALL=C comm -13 "$work/packages-before" "$work/packages-after")
: >"$work/kept-files"
for package in $kept; do
  echo "kept by apt: $package, which these installed packages depend on:" \
    "$(in_root apt-cache rdepends --installed "$package" | tail -n +3 | tr -d ' |' | sort -u | xargs)"
  { in_root dpkg -L "$package" | sed 's|^|.|'
    printf './var/lib/dpkg/info/%s.%s\n' "$package" list "$package" md5sums; } >>"$work/kept-files"
done
LC_ALL=C sort -o "$work/kept-files" "$work/kept-files"
echo "other files that are new since before the install, none of them the package's:"
LC_ALL=C comm -13 "$work/files-before" "$work/files-after" |
  LC_ALL=C comm -23 - "$work/kept-files" | sed 's|^\.|  |'
gone=$(LC_ALL=C comm -23 "$work/files-before" "$work/files-after" | sed 's|^\.|  |')
echo "files gone since before the install: ${gone:-none}"
echo "the user's own settings stay, as with every package: $settings"
