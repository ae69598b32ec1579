#!/usr/bin/env bash
# Tries the README's two commands as a new user would, on a clean Debian 12:
# a root file system made by mmdebstrap (Debian's required packages and apt,
# nothing else), a fresh clone of this repository in it, and then
#   1. scripts/play.sh must build the game and open its first window, the
#      screen-filling splash, on a virtual screen of this machine;
#   2. scripts/test.sh must pass.
# Both run with the bare environment a container or chroot gives (no LANG,
# so the C locale). Ends with a line PASS or FAIL. Needs root (chroot, mounts), Debian's package
# archive, and a good while: everything is compiled from scratch. Only
# committed work is tried. Not part of the test command.
#
# Usage: scripts/fresh-debian-check.sh [--commit REV] [--keep] [WORK_DIR]
#   REV       what to clone and check out (default: HEAD)
#   WORK_DIR  holds the root file system, the logs and a screenshot of the
#             first window (default: a new folder under /var/tmp); the root
#             file system is removed at the end unless --keep is given.
# Environment: MIRROR (default http://deb.debian.org/debian), PLAY_TIMEOUT
# and TEST_TIMEOUT in seconds (default 5400 each).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
rev=HEAD keep=0 work=""
while (($#)); do
  case "$1" in
    --commit) rev=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) work=$1; shift ;;
  esac
done
if [[ $(id -u) -ne 0 ]]; then
  exec sudo --preserve-env=MIRROR,PLAY_TIMEOUT,TEST_TIMEOUT "$0" --commit "$rev" $([[ $keep == 1 ]] && echo --keep) ${work:+"$work"}
fi
mirror=${MIRROR:-http://deb.debian.org/debian}
play_timeout=${PLAY_TIMEOUT:-5400}
test_timeout=${TEST_TIMEOUT:-5400}
commit=$(git -C "$repo" rev-parse --verify "$rev^{commit}")

"$repo/scripts/ensure-packages.sh" "$repo/scripts/packages-fresh-check.txt"
work=${work:-$(mktemp -d /var/tmp/pummelnest-fresh.XXXXXX)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
rootfs=$work/root
[[ ! -e "$rootfs" ]] || { echo "FAIL: $rootfs exists already; give an empty WORK_DIR" >&2; exit 1; }
echo "Checking commit $commit in $work"

xvfb_pid="" group=""
mounted_below() { findmnt -rno TARGET | grep -q "^$rootfs/" ; }
cleanup() {
  [[ -n "$group" ]] && kill -KILL -- "-$group" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  if [[ $keep == 0 && -d "$rootfs" ]]; then
    if mounted_below; then
      echo "left $rootfs in place: something is still mounted below it" >&2
    else
      rm -rf --one-file-system "$rootfs"
    fi
  fi
  return 0
}
trap cleanup EXIT

# Runs a command as root inside the root file system, in a process group of
# its own and a mount namespace of its own, so that its mounts vanish with it.
# $1 is the display to share with it ("" for none). Call it in the background:
# it replaces the subshell, so that $! is the group's leader.
in_root() {
  local display=$1
  shift
  exec setsid unshare --mount --propagation private -- bash -c '
    set -e
    r=$1 d=$2
    shift 2
    mount -t proc proc "$r/proc"
    mount --rbind /dev "$r/dev"
    mount --rbind /sys "$r/sys"
    if [[ -n "$d" ]]; then
      mkdir -p "$r/tmp/.X11-unix"
      touch "$r/tmp/.X11-unix/X$d"
      mount --bind "/tmp/.X11-unix/X$d" "$r/tmp/.X11-unix/X$d"
    fi
    exec chroot "$r" /usr/bin/env -i HOME=/root TERM=dumb \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ${d:+DISPLAY=:$d} "$@"
  ' _ "$rootfs" "$display" "$@"
}

# Certificate authorities this machine adds for its own network (a proxy
# that looks into https, as on some build machines) are the root's too, so
# that the test command can reach the npm registry as it would from here.
local_cas=(/usr/local/share/ca-certificates/*.crt)
site=() site_env=()
if [[ -e "${local_cas[0]}" ]]; then
  site=(--include=ca-certificates --customize-hook='mkdir -p "$1/usr/local/share/ca-certificates"')
  for ca in "${local_cas[@]}"; do site+=(--customize-hook="copy-in $ca /usr/local/share/ca-certificates/"); done
  site+=(--customize-hook='chroot "$1" update-ca-certificates')
  site_env=(NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt)
fi

started=$SECONDS
echo "== making a Debian 12 root file system"
mmdebstrap --mode=root --variant=minbase --components=main "${site[@]}" bookworm "$rootfs" \
  "deb $mirror bookworm main" "deb $mirror bookworm-updates main" \
  "deb ${mirror%/debian}/debian-security bookworm-security main" >"$work/mmdebstrap.log" 2>&1 ||
  { tail -20 "$work/mmdebstrap.log"; echo FAIL; exit 1; }
cp -L /etc/resolv.conf "$rootfs/etc/resolv.conf"
# no services are started inside the root file system
printf '#!/bin/sh\nexit 101\n' >"$rootfs/usr/sbin/policy-rc.d"
chmod +x "$rootfs/usr/sbin/policy-rc.d"
git clone -q --no-hardlinks "$repo" "$rootfs/root/pummelnest"
git -C "$rootfs/root/pummelnest" checkout -q --detach "$commit"
echo "   done in $((SECONDS - started)) s"

echo "== play command: scripts/play.sh (log: $work/play.log)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
display=$(tr -dc 0-9 <"$work/display")
[[ -n "$display" ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
play_started=$SECONDS
in_root "$display" env "${site_env[@]}" bash -c 'cd /root/pummelnest && exec scripts/play.sh' >"$work/play.log" 2>&1 &
play_pid=$!
group=$play_pid
play_result=FAIL window=""
while ((SECONDS - play_started < play_timeout)); do
  window=$(DISPLAY=:$display xdotool search --onlyvisible --class pummelnest 2>/dev/null | head -1 || true)
  [[ -n "$window" ]] && break
  kill -0 "$play_pid" 2>/dev/null || break
  sleep 2
done
if [[ -n "$window" ]]; then
  play_seconds=$((SECONDS - play_started))
  sleep 1
  DISPLAY=:$display import -window root "$work/first-window.png" 2>/dev/null || true
  eval "$(DISPLAY=:$display xdotool getwindowgeometry --shell "$window")"
  name=$(DISPLAY=:$display xdotool getwindowname "$window")
  # the game ends with status 0 when asked to end
  kill -TERM "$play_pid"
  play_status=0
  wait "$play_pid" || play_status=$?
  if [[ "$WIDTH x $HEIGHT $name" != "1024 x 768 Pummelnest" ]]; then
    echo "   the first window is ${WIDTH}x${HEIGHT} \"$name\", not the 1024x768 splash \"Pummelnest\""
  elif [[ $play_status != 0 ]]; then
    echo "   the game ended with status $play_status when asked to end"
  else
    play_result=PASS
    echo "   first window after $play_seconds s (screenshot: $work/first-window.png)"
  fi
else
  echo "   no window of the game within $((SECONDS - play_started)) s; the log ends:"
  tail -20 "$work/play.log" | sed 's/^/   | /'
fi
kill -KILL -- "-$group" 2>/dev/null || true
wait "$play_pid" 2>/dev/null || true
group=""
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
echo "   play command: $play_result"

echo "== test command: scripts/test.sh (log: $work/test.log)"
test_started=$SECONDS
in_root "" env "${site_env[@]}" timeout "$test_timeout" bash -c 'cd /root/pummelnest && exec scripts/test.sh' >"$work/test.log" 2>&1 &
test_pid=$!
group=$test_pid
test_result=FAIL
wait "$test_pid" && test_result=PASS
kill -KILL -- "-$group" 2>/dev/null || true
group=""
test_seconds=$((SECONDS - test_started))
grep -E 'tests passed|tests failed' "$work/test.log" | sed 's/^/   /' || true
[[ $test_result == PASS ]] || { grep -E '^FAIL|\*\*\*Failed|\(Failed\)|Timeout|error:' "$work/test.log" | head -20 | sed 's/^/   | /' || true; }
echo "   test command: $test_result in $test_seconds s"

echo "== commit $commit, $((SECONDS - started)) s in all"
if [[ $play_result == PASS && $test_result == PASS ]]; then
  echo PASS
else
  echo FAIL
  exit 1
fi
