# Each of the five games won by the real binary, from the room and back to
# it, as a child plays: every click, drag and key waits until the game has
# shown its answer before the next one, so that nothing depends on input
# queued while a sound holds the game. Source after xsession.sh and play.sh;
# each function expects the room on the screen (enter_room) and ends there.

# The colour at (x, y) in game-window coordinates, without keeping a shot.
colour_at() { E2E_SHOTS="" pixel_at "$1" "$2"; }

# Waits up to TENTHS tenths of a second until the pixel at (x, y) is (or,
# with "not", is not) COLOUR.
wait_pixel() {
  local x=$1 y=$2 want=$3 colour=$4 tenths=$5 now
  for _ in $(seq "$tenths"); do
    now=$(colour_at "$x" "$y")
    if [[ "$want" == is && "$now" == "$colour" ]] || [[ "$want" == not && "$now" != "$colour" ]]; then return 0; fi
    sleep 0.1
  done
  return 1
}

# A checksum of the game window's pixels as they are on the screen now.
window_sum() {
  local file
  file=$(mktemp --suffix=.png)
  import -window root "$file"
  /usr/bin/convert "$file" -crop "631x424+${ORIGIN_X}+${ORIGIN_Y}" +repage rgb:- | md5sum
  rm -f "$file"
}

# Waits until the game window looks the same twice in a row, half a second apart.
wait_still() {
  local before after
  before=$(window_sum)
  for _ in $(seq 120); do
    sleep 0.5
    after=$(window_sum)
    [[ "$after" == "$before" ]] && return 0
    before=$after
  done
  return 1
}

# Whether the pixel at (x, y) is strongly red, as the drawn rewards are.
reddish() {
  local c r g b
  c=$(colour_at "$1" "$2")
  c=${c#srgb(}
  IFS=, read -r r g b <<<"${c%)}"
  ((r > 180 && g < 100 && b < 100))
}

YELLOW="srgb(255,255,0)"
RED="srgb(255,0,0)"

# The pattern game: the fruit in the room opens the board; each choice is
# tried until the ball rolls off with a right answer, twenty times.
PATTERN_APPLE="452 284"
PATTERN_CHOICES=("292 277" "332 277" "372 277")
PATTERN_BALL="259 280"      # the ball's middle where it rests
PATTERN_BOARD="122 155"     # a corner of the board
PATTERN_BOARD_COLOUR="srgb(9,9,255)"
play_pattern() {
  local x y bx by px py right answers=0
  read -r bx by <<<"$PATTERN_BALL"
  read -r px py <<<"$PATTERN_BOARD"
  read -r x y <<<"$PATTERN_APPLE"
  click_at "$x" "$y"
  wait_pixel "$px" "$py" is "$PATTERN_BOARD_COLOUR" 30 || fail "the apple did not open the pattern game"
  while [[ "$(colour_at "$px" "$py")" == "$PATTERN_BOARD_COLOUR" ]]; do
    ((answers < 40)) || fail "the pattern game is not won after $answers answers"
    right=""
    for choice in "${PATTERN_CHOICES[@]}"; do
      read -r x y <<<"$choice"
      click_at "$x" "$y"
      if wait_pixel "$bx" "$by" not "$YELLOW" 6; then right=yes; break; fi
    done
    [[ -n "$right" ]] || fail "no choice sent the ball off"
    answers=$((answers + 1))
    # the round ends with the ball back home, or the win with the room
    for _ in $(seq 120); do
      [[ "$(colour_at "$bx" "$by")" == "$YELLOW" || "$(colour_at "$px" "$py")" != "$PATTERN_BOARD_COLOUR" ]] && break
      sleep 0.1
    done
  done
  echo "pattern game won with $answers right answers"
}

# The shape puzzle: each red piece dragged onto a yellow part of its form,
# the next drag once the part has turned red and its praise (at most
# PRAISE seconds) has ended; the locomotive drives off.
PRAISE=1.3
SHAPES_AREA="48 72"         # the play area's top-left in the window
SHAPES_LOCO="262 340"
SHAPES_REWARD="132 234"
# piece's top-left at home, target's top-left, target's middle (all in the play area)
SHAPES_DROPS=(
  "345 2 39 25 66 75" "345 210 148 97 178 111"
  "408 28 52 209 84 241" "408 28 166 209 198 241" "408 28 268 208 300 241"
  "344 104 227 20 283 72" "344 104 11 124 67 176" "344 104 123 124 179 176" "344 104 227 124 283 176"
)
play_shapes() {
  local ax ay x y hx hy tx ty mx my
  read -r ax ay <<<"$SHAPES_AREA"
  read -r x y <<<"$SHAPES_LOCO"
  click_at "$x" "$y"
  wait_pixel $((ax + 2)) $((ay + 2)) is "srgb(0,225,0)" 30 || fail "the locomotive did not open the shape puzzle"
  for d in "${SHAPES_DROPS[@]}"; do
    read -r hx hy tx ty mx my <<<"$d"
    drag $((ax + hx + 10)) $((ay + hy + 10)) $((ax + tx + 10)) $((ay + ty + 10))
    wait_pixel $((ax + mx)) $((ay + my)) is "$RED" 100 || fail "the part at ($tx, $ty) did not turn red"
    sleep "$PRAISE"
  done
  wait_pixel $((ax + 2)) $((ay + 2)) not "srgb(0,225,0)" 300 || fail "the locomotive did not drive off"
  read -r x y <<<"$SHAPES_REWARD"
  reddish "$x" "$y" || fail "no locomotive on the shelf after the drive-off"
  echo "shape puzzle won"
}

# The egg hunt: the markers clicked one by one, each once its praise has
# ended and its frame shows; out by the exit and yes after a visit's seven
# finds, until the twentieth find closes the hunt.
EGGS_ENTRY="308 277"
EGGS_EXIT="552 408"
EGGS_REWARD="108 188"
# each marker's left frame column at its middle row
EGGS_FRAMES=("70 282" "269 390" "275 243" "408 293" "432 411" "515 207" "472 167")
play_eggs() {
  local x y finds=0 door shelf
  door=$(colour_at "$DOOR_X" "$DOOR_Y")
  shelf=$(colour_at $EGGS_REWARD)
  for visit in 1 2 3; do
    read -r x y <<<"$EGGS_ENTRY"
    click_at "$x" "$y"
    wait_pixel "$DOOR_X" "$DOOR_Y" not "$door" 30 || fail "the eggs did not open the hunt"
    for frame in "${EGGS_FRAMES[@]}"; do
      read -r x y <<<"$frame"
      click_at $((x + 10)) "$y"
      finds=$((finds + 1))
      ((finds == 20)) && break
      wait_pixel "$x" "$y" is "$RED" 50 || fail "find $finds shows no frame"
    done
    ((finds == 20)) && break
    read -r x y <<<"$EGGS_EXIT"
    click_at "$x" "$y"
    sleep 0.3
    click_at "$YES_X" "$YES_Y"
    wait_pixel "$DOOR_X" "$DOOR_Y" is "$door" 30 || fail "yes did not bring the room back after visit $visit"
  done
  wait_pixel "$DOOR_X" "$DOOR_Y" is "$door" 50 || fail "the twentieth find did not close the hunt"
  [[ "$(colour_at $EGGS_REWARD)" != "$shelf" ]] || fail "no eggs on the shelf"
  echo "egg hunt won over three visits"
}

# The maze at level 1: each arrow moves the beetle until a wall stops it,
# the next one once the window stands still; the way along the bottom
# reaches the house.
MAZE_BEETLE="364 260"
MAZE_LEVEL1="252 117"
MAZE_GROUND="20 300"
MAZE_SHELF="54 254"
BUTTON_FACE="srgb(212,208,200)"
play_maze() {
  local x y beetle gx gy
  read -r x y <<<"$MAZE_BEETLE"
  beetle=$(colour_at "$x" "$y")
  click_at "$x" "$y"
  read -r gx gy <<<"$MAZE_GROUND"
  wait_pixel "$gx" "$gy" is "$BUTTON_FACE" 30 || fail "the beetle did not open the maze"
  read -r x y <<<"$MAZE_LEVEL1"
  click_at "$x" "$y"
  for key in Up Right Down Right Up Left Down Right Down Left Down Right; do
    xdotool key "$key"
    sleep 0.3
    wait_still || fail "the beetle does not stop after $key"
    [[ "$(colour_at "$gx" "$gy")" == "$BUTTON_FACE" ]] || break
  done
  wait_pixel "$gx" "$gy" not "$BUTTON_FACE" 50 || fail "the beetle did not reach the house"
  [[ "$(colour_at $MAZE_SHELF)" == "$beetle" ]] || fail "the room's beetle is not on the shelf"
  echo "maze won at level 1"
}

# The word puzzle: each coloured letter onto a white letter of its kind, the
# next once its praise has ended (and the word's own sound, after a word's
# last letter); the finish brings the room back. A placed letter covers its
# target exactly, so the screen can't tell when the praise is over.
WORDS_PANEL="86 73"
WORDS_HARE="356 308"
# letter number, home in the panel, target's place in the panel, a point of the target's stroke
WORDS_MOVES=(
  "5 40 216 80 8"    "6 136 216 104 8"  "7 112 200 120 8"  "8 248 200 128 8"
  "9 48 272 144 8"   "10 243 152 155 8" "11 148 128 172 8" "12 262 256 190 8"
  "13 174 112 206 8"
  "14 328 248 232 40" "16 312 112 256 40" "15 360 136 272 40" "17 392 120 280 40"
  "19 376 192 296 40" "20 402 248 306 40" "18 458 129 322 41"
)
play_words() {
  local px py x y n hx hy tx ty
  read -r px py <<<"$WORDS_PANEL"
  read -r x y <<<"$WORDS_HARE"
  click_at "$x" "$y"
  wait_pixel $((px + 5)) $((py + 300)) is "srgb(0,128,0)" 30 || fail "the hare did not open the word puzzle"
  for m in "${WORDS_MOVES[@]}"; do
    read -r n hx hy tx ty <<<"$m"
    drag $((px + hx + 3)) $((py + hy + 20)) $((px + tx + 3)) $((py + ty + 20))
    sleep "$PRAISE"
    [[ $n == 13 ]] && sleep 3  # "Osterhase" is complete
  done
  wait_pixel $((px + 5)) $((py + 300)) not "srgb(0,128,0)" 150 || fail "the finish did not bring the room back"
  echo "word puzzle won"
}
