#!/usr/bin/env bash
# Tries the README's commands as a new user would, on a clean Debian 12:
# a root file system made by mmdebstrap (Debian's required packages and apt,
# nothing else), a fresh clone of this repository in it, and then
#   1. scripts/play.sh must build the game and open its first window, the
#      screen-filling splash, on a virtual screen of this machine;
#   2. the commands of the README's "Installing", right after it, must
#      install the game into ~/.local (stripped) and as the Debian package,
#      and the menu entry of each must start its game (the Exec line run
#      with a PATH that has neither ~/.local/bin nor /usr/games);
#   3. scripts/test.sh must pass.
# All run with the bare environment a container or chroot gives (no LANG,
# so the C locale). Ends with a line PASS or FAIL. Needs root (chroot, mounts), Debian's package
# archive, and a good while: everything is compiled from scratch. Only
# committed work is tried. Not part of the test command.
#
# Usage: scripts/fresh-debian-check.sh [--commit REV] [--keep] [--only-install] [WORK_DIR]
#   --only-install  leaves out the test command (a few minutes in all)
#   REV       what to clone and check out (default: HEAD)
#   WORK_DIR  holds the root file system, the logs and a screenshot of the
#             first window (default: a new folder under /var/tmp); the root
#             file system is removed at the end unless --keep is given.
# Environment: MIRROR (default http://deb.debian.org/debian), PLAY_TIMEOUT
# and TEST_TIMEOUT in seconds (default 5400 each), INSTALL_TIMEOUT (1800).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
rev=HEAD keep=0 only_install=0 work=""
while (($#)); do
  case "$1" in
    --commit) rev=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    --only-install) only_install=1; shift ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) work=$1; shift ;;
  esac
done
if [[ $(id -u) -ne 0 ]]; then
  exec sudo --preserve-env=MIRROR,PLAY_TIMEOUT,TEST_TIMEOUT,INSTALL_TIMEOUT "$0" --commit "$rev" $([[ $keep == 1 ]] && echo --keep) \
    $([[ $only_install == 1 ]] && echo --only-install) ${work:+"$work"}
fi
mirror=${MIRROR:-http://deb.debian.org/debian}
play_timeout=${PLAY_TIMEOUT:-5400}
test_timeout=${TEST_TIMEOUT:-5400}
install_timeout=${INSTALL_TIMEOUT:-1800}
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

# Runs COMMAND… in the root on the virtual screen, its output to LOG, until
# the game's first window shows, for up to TIMEOUT seconds; keeps a
# screenshot as SHOT and asks the game to end. Succeeds when the window is
# the screen-filling splash "Pummelnest" and the game ended with status 0;
# otherwise says why. Sets WINDOW_SECONDS.
first_window() {
  local timeout=$1 log=$2 shot=$3 started=$SECONDS pid window="" status=0 ok=1 WIDTH="" HEIGHT="" name=""
  shift 3
  in_root "$display" "$@" >"$log" 2>&1 &
  pid=$!
  group=$pid
  while ((SECONDS - started < timeout)); do
    window=$(DISPLAY=:$display xdotool search --onlyvisible --class pummelnest 2>/dev/null | head -1 || true)
    [[ -n "$window" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 2
  done
  WINDOW_SECONDS=$((SECONDS - started))
  if [[ -n "$window" ]]; then
    sleep 1
    DISPLAY=:$display import -window root "$shot" 2>/dev/null || true
    eval "$(DISPLAY=:$display xdotool getwindowgeometry --shell "$window")"
    name=$(DISPLAY=:$display xdotool getwindowname "$window")
    # the game ends with status 0 when asked to end
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" || status=$?
    if [[ "$WIDTH x $HEIGHT $name" != "1024 x 768 Pummelnest" ]]; then
      echo "   the first window is ${WIDTH}x${HEIGHT} \"$name\", not the 1024x768 splash \"Pummelnest\""
    elif [[ $status != 0 ]]; then
      echo "   the game ended with status $status when asked to end"
    else
      ok=0
    fi
  else
    echo "   no window of the game within $WINDOW_SECONDS s; the log ends:"
    tail -20 "$log" | sed 's/^/   | /'
  fi
  kill -KILL -- "-$group" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  group=""
  return $ok
}

echo "== play command: scripts/play.sh (log: $work/play.log)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
display=$(tr -dc 0-9 <"$work/display")
[[ -n "$display" ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
play_result=FAIL
if first_window "$play_timeout" "$work/play.log" "$work/first-window.png" \
  env "${site_env[@]}" bash -c 'cd /root/pummelnest && exec scripts/play.sh'; then
  play_result=PASS
  echo "   first window after $WINDOW_SECONDS s (screenshot: $work/first-window.png)"
fi
echo "   play command: $play_result"

echo "== install commands of the README's \"Installing\" (log: $work/install.log)"
# the section's indented lines, as a user types them; root needs no sudo
mapfile -t install_commands < <(sed -n '/^## Installing$/,/^## /p' "$rootfs/root/pummelnest/README.md" |
  sed -n 's/^    //p' | sed 's/^sudo //')
printf '   $ %s\n' "${install_commands[@]}"
# where apt asks whether to go on, the user says yes
echo 'APT::Get::Assume-Yes "true";' >"$rootfs/etc/apt/apt.conf.d/90user-says-yes"
install_started=$SECONDS
install_result=FAIL
problems=()
in_root "" env "${site_env[@]}" timeout "$install_timeout" \
  bash -ec "cd /root/pummelnest; $(printf '%s\n' "${install_commands[@]}")" >"$work/install.log" 2>&1 </dev/null &
install_pid=$!
group=$install_pid
wait "$install_pid" || problems+=("the commands failed; the log ends: $(tail -5 "$work/install.log")")
kill -KILL -- "-$group" 2>/dev/null || true
group=""
rm -f "$rootfs/etc/apt/apt.conf.d/90user-says-yes"
echo "   done in $((SECONDS - install_started)) s"
source "$repo/tests/e2e/menu_entry.sh"
program=$rootfs/root/.local/bin/pummelnest
[[ "$(file -b "$program" 2>&1)" == *", stripped"* ]] || problems+=("~/.local/bin/pummelnest is missing or not stripped")
[[ "$(in_root "" dpkg-query -W -f='${Status}' pummelnest 2>&1)" == "install ok installed" ]] ||
  problems+=("the package pummelnest is not installed")
for place in local:/root/.local package:/usr; do
  entry=${place#*:}/share/applications/de.pummelnest.pummelnest.desktop
  if [[ ! -f "$rootfs$entry" ]]; then
    problems+=("no menu entry $entry")
    continue
  fi
  exec_argv "$(entry_exec "$rootfs$entry" "Desktop Entry")"
  if first_window 60 "$work/${place%%:*}-start.log" "$work/${place%%:*}-first-window.png" \
    bash -c 'cd /root && exec "$@"' _ "${EXEC_ARGV[@]}"; then
    echo "   $entry started ${EXEC_ARGV[*]}: first window after $WINDOW_SECONDS s"
  else
    problems+=("$entry (Exec ${EXEC_ARGV[*]}) did not start the game")
  fi
done
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
if ((${#problems[@]} == 0)); then
  install_result=PASS
else
  printf '   %s\n' "${problems[@]}"
fi
echo "   install commands: $install_result"

test_result="left out"
if [[ $only_install == 0 ]]; then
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
fi

echo "== commit $commit, $((SECONDS - started)) s in all"
if [[ $play_result == PASS && $install_result == PASS && $test_result != FAIL ]]; then
  echo PASS
else
  echo FAIL
  exit 1
fi
