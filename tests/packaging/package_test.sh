#!/usr/bin/env bash
# The Debian package as a user gets it: made by scripts/package.sh (in the
# build it made before, if any, then made again, all but the compiled
# sources, with the dictionaries made afresh, to the same bytes), checked by
# lintian, installed with apt-get into a fresh Debian 12 root, used there
# (sostav-cli, man, the window started as the desktop entry says), and
# removed without a trace.
# The root is set up while the package is made. Everything it downloads
# stays in that root, under build/, which it deletes at the end.
# Needs root (through sudo otherwise) and Debian's mirror.
# Usage: tests/packaging/package_test.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
id=io.github.sostav.Sostav
started=$SECONDS
phase() { echo "== $* ($((SECONDS - started)) s)"; }

as_root() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# The mirror this machine installs Debian 12 from (apt's sources, one-line or
# deb822 form), else Debian's own.
mirror=$({ cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2> /dev/null || true; } |
  awk '$1 == "deb" { for (i = 2; i < NF; i++) if ($i ~ /^https?:/ && $(i + 1) == "bookworm") { print $i; exit } }')
if [[ -z $mirror ]]; then
  mirror=$({ cat /etc/apt/sources.list.d/*.sources 2> /dev/null || true; } | awk -v RS= '
    /(^|\n)Types:[^\n]*deb/ && /(^|\n)Suites:([^\n]* )?bookworm( |\n|$)/ {
      match($0, /(^|\n)URIs: *[^ \n]+/); split(substr($0, RSTART, RLENGTH), f, " "); print f[2]; exit }')
fi
mirror=${mirror:-http://deb.debian.org/debian}

work=$root/build/package-test
chroot_dir=$work/root
window=""
debootstrap=""
cleanup() {
  local status=$?
  [[ -n $window ]] && as_root kill "$window" 2> /dev/null
  if [[ -n $debootstrap ]]; then
    kill "$debootstrap" 2> /dev/null
    wait "$debootstrap" 2> /dev/null
  fi
  if mountpoint -q "$chroot_dir/proc" 2> /dev/null; then as_root umount "$chroot_dir/proc" || as_root umount -l "$chroot_dir/proc"; fi
  # Never delete through a mount that is still there.
  if ! mountpoint -q "$chroot_dir/proc" 2> /dev/null; then as_root rm -rf "$work"; fi
  echo "== took $((SECONDS - started)) s"
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A root left by an interrupted run goes first, its /proc unmounted.
if mountpoint -q "$chroot_dir/proc" 2> /dev/null; then as_root umount "$chroot_dir/proc"; fi
as_root rm -rf "$work"
mkdir -p "$work"
phase "debootstrap --variant=minbase bookworm from $mirror, alongside"
# Started as a program of its own (not through a function), so that its
# process is the one that cleanup ends.
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror" > "$work/debootstrap.log" 2>&1 &
debootstrap=$!

phase "making the package"
deb=$(scripts/package.sh --debian | tail -n 1)
echo "$deb"

phase "lintian"
tags=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || { echo "$tags"; exit 1; }
grep -v '^running with root privileges' <<< "$tags" || true

phase "made again, its dictionaries afresh, gives the same package"
# Everything the build made is made again (programs linked, dictionaries,
# manual pages, icons, the archive) except the compiled sources: the compiler
# gives the same object for the same source and flags, and Debian's flags
# warn of any date or time compiled in (-Wdate-time).
first=$(mktemp --suffix=.deb)
cp "$deb" "$first"
rules=$(ninja -C build/package -t rules | grep -Ev '^(CXX_COMPILER__|RERUN_CMAKE|CLEAN|HELP|phony)')
# shellcheck disable=SC2086 # one rule a word
ninja -C build/package -t clean -r $rules > /dev/null
SOSTAV_DICTIONARY_DIR=$root/build/package/dictionaries scripts/package.sh --debian > /dev/null
if ! cmp "$first" "$deb"; then
  fail "two builds of one commit differ"
  diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$deb") || true
  diff <(dpkg-deb -I "$first" md5sums) <(dpkg-deb -I "$deb" md5sums) || true
fi
rm -f "$first"

phase "waiting for debootstrap"
status=0
wait "$debootstrap" || status=$?
debootstrap=""
[[ $status -eq 0 ]] || { tail -n 30 "$work/debootstrap.log"; exit 1; }
as_root cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
as_root mount -t proc proc "$chroot_dir/proc"
in_root() { as_root chroot "$chroot_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root "$@"; }

phase "apt-get install ./$(basename "$deb") (and man-db)"
as_root cp "$deb" "$chroot_dir/tmp/"
in_root sh -c 'apt-get update -q > /dev/null && cd /tmp &&
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$1" man-db > /tmp/install.log 2>&1 ||
  { tail -n 30 /tmp/install.log; exit 1; }' - "$(basename "$deb")"
in_root dpkg-query -L sostav > "$work/files"

phase "sostav-cli КОТ in /, as root and as nobody"
for user in root nobody:nogroup; do
  found=$(as_root chroot --userspec="$user" "$chroot_dir" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 sh -c 'cd / && sostav-cli КОТ') ||
    fail "sostav-cli КОТ as $user: exit status $?"
  for word in КОТ ТОК; do
    grep -qx "$word" <<< "$found" || fail "sostav-cli КОТ as $user does not list $word (got: $found)"
  done
done
echo "$found" | tr '\n' ' '
echo

phase "sostav-balda on a position from standard input, in /"
moves=$(in_root sh -c 'cd / && printf ".....\n.....\nбалда\n.....\n.....\n" | sostav-balda -n 3') ||
  fail "sostav-balda: exit status $?"
[ "$(grep -c . <<< "$moves")" -eq 3 ] || fail "sostav-balda does not list three moves (got: $moves)"
echo "$moves"

phase "sostav-guess after a clue, with the installed nouns, in /"
advice=$(in_root sh -c 'cd / && sostav-guess --json КАТЕР:-*--+') || fail "sostav-guess: exit status $?"
grep -q '^{"candidates":18,' <<< "$advice" || fail "sostav-guess does not find 18 words (got: $advice)"
in_root man -w sostav-guess || fail "man -w sostav-guess finds no page"

phase "sostav-erudit on an empty board from standard input, in /"
moves=$(in_root sh -c 'cd / && for i in $(seq 15); do echo ...............; done | sostav-erudit -n 3 - КОТ*') ||
  fail "sostav-erudit: exit status $?"
[ "$(grep -c . <<< "$moves")" -eq 3 ] || fail "sostav-erudit does not list three moves (got: $moves)"
echo "$moves"

phase "man -w"
for page in sostav sostav-cli sostav-balda sostav-guess sostav-guess-window sostav-erudit; do
  in_root man -w "$page" || fail "man -w $page finds no page"
  [[ $(in_root man -w -L ru "$page") == /usr/share/man/ru/man1/* ]] || fail "man -w -L ru $page finds no Russian page"
done

phase "the desktop entry's command in its folder, offscreen"
entry=$chroot_dir/usr/share/applications/$id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
path=$(sed -n 's/^Path=//p' "$entry")
echo "Path=$path Exec=$exec_line"
as_root chroot "$chroot_dir" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
  sh -c 'cd "$1" && exec $2' - "$path" "$exec_line" > "$work/window.log" 2>&1 &
job=$!
sleep 3
# The window's process, found by its program; its folder is the entry's Path.
window=$(as_root sh -c 'for p in /proc/[0-9]*; do
  [ "$(readlink "$p/exe")" = "$1" ] && echo "${p#/proc/} $(readlink "$p/cwd")"; done; true' - "$chroot_dir/usr/bin/sostav")
if [[ -n $window ]]; then
  read -r window cwd <<< "$window"
  [[ $cwd == "$chroot_dir$path" ]] || fail "the window runs in ${cwd#"$chroot_dir"}, not in $path"
  as_root kill -TERM "$window"
  status=0
  wait "$job" || status=$?
  window=""
  [[ $status -eq 143 ]] || fail "the window ended with status $status when told to close"
  echo "the window ran for 3 s in $path and closed when told to"
else
  wait "$job" || true
  fail "the window is not running after 3 s: $(cat "$work/window.log")"
fi

phase "apt-get remove"
in_root sh -c 'DEBIAN_FRONTEND=noninteractive apt-get remove -y -q sostav > /tmp/remove.log 2>&1 ||
  { cat /tmp/remove.log; exit 1; }'
state=$(in_root dpkg-query -W -f='${db:Status-Abbrev}' sostav 2> /dev/null || true)
[[ -z $state || $state == un* ]] || fail "dpkg still holds sostav as '$state'"
left=0
while IFS= read -r file; do
  [[ $file == /. || ! -e $chroot_dir$file && ! -L $chroot_dir$file ]] && continue
  # What is left must be a folder that another package owns as well.
  if [[ -d $chroot_dir$file ]] && in_root dpkg-query -S "$file" > /dev/null 2>&1; then continue; fi
  fail "left behind: $file"
  left=$((left + 1))
done < "$work/files"
echo "$(wc -l < "$work/files") paths of the package checked, $left left behind"

[[ $failed -eq 0 ]] && phase "the package installs, works and leaves nothing behind"
exit $failed
