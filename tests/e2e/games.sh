# Each of the five games won by the real binary, from the room and back to
# it, as a child plays: every click, drag and key waits until the game has
# answered it (wait_idle: the sounds it waits for included) before the next,
# so that nothing depends on input queued while a sound holds the game.
# Source after xsession.sh and play.sh; each function expects the room on
# the screen (enter_room) and ends there.

# Whether the pixel at (x, y) is strongly red, as the drawn rewards are.
reddish() {
  local c r g b
  c=$(E2E_SHOTS="" pixel_at "$1" "$2")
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
ball_home_or_room() { pixel_is "$1" "$2" "$YELLOW" || pixel_is_not "$3" "$4" "$PATTERN_BOARD_COLOUR"; }
play_pattern() {
  local x y bx by px py right answers=0
  read -r bx by <<<"$PATTERN_BALL"
  read -r px py <<<"$PATTERN_BOARD"
  read -r x y <<<"$PATTERN_APPLE"
  click_at "$x" "$y"
  wait_until 30 pixel_is "$px" "$py" "$PATTERN_BOARD_COLOUR" || fail "the apple did not open the pattern game"
  while pixel_is "$px" "$py" "$PATTERN_BOARD_COLOUR"; do
    ((answers < 40)) || fail "the pattern game is not won after $answers answers"
    right=""
    for choice in "${PATTERN_CHOICES[@]}"; do
      read -r x y <<<"$choice"
      click_at "$x" "$y"
      if wait_until 6 pixel_is_not "$bx" "$by" "$YELLOW"; then right=yes; break; fi
    done
    [[ -n "$right" ]] || fail "no choice sent the ball off"
    answers=$((answers + 1))
    # the round ends with the ball back home, or the win with the room
    wait_until 120 ball_home_or_room "$bx" "$by" "$px" "$py"
  done
  echo "pattern game won with $answers right answers"
}

# The shape puzzle: each red piece dragged onto a yellow part of its form,
# the next drag once the part has turned red and its praise has ended; the
# locomotive drives off.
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
  wait_until 30 pixel_is $((ax + 2)) $((ay + 2)) "srgb(0,225,0)" || fail "the locomotive did not open the shape puzzle"
  for d in "${SHAPES_DROPS[@]}"; do
    read -r hx hy tx ty mx my <<<"$d"
    drag $((ax + hx + 10)) $((ay + hy + 10)) $((ax + tx + 10)) $((ay + ty + 10))
    wait_idle
    pixel_is $((ax + mx)) $((ay + my)) "$RED" || fail "the part at ($tx, $ty) did not turn red"
  done
  wait_until 300 pixel_is_not $((ax + 2)) $((ay + 2)) "srgb(0,225,0)" || fail "the locomotive did not drive off"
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
  door=$(E2E_SHOTS="" pixel_at "$DOOR_X" "$DOOR_Y")
  shelf=$(E2E_SHOTS="" pixel_at $EGGS_REWARD)
  for visit in 1 2 3; do
    read -r x y <<<"$EGGS_ENTRY"
    click_at "$x" "$y"
    wait_until 30 pixel_is_not "$DOOR_X" "$DOOR_Y" "$door" || fail "the eggs did not open the hunt"
    for frame in "${EGGS_FRAMES[@]}"; do
      read -r x y <<<"$frame"
      click_at $((x + 10)) "$y"
      wait_idle
      finds=$((finds + 1))
      ((finds == 20)) && break
      pixel_is "$x" "$y" "$RED" || fail "find $finds shows no frame"
    done
    ((finds == 20)) && break
    read -r x y <<<"$EGGS_EXIT"
    click_at "$x" "$y"
    wait_idle
    click_at "$YES_X" "$YES_Y"
    wait_until 30 pixel_is "$DOOR_X" "$DOOR_Y" "$door" || fail "yes did not bring the room back after visit $visit"
  done
  wait_until 50 pixel_is "$DOOR_X" "$DOOR_Y" "$door" || fail "the twentieth find did not close the hunt"
  pixel_is_not $EGGS_REWARD "$shelf" || fail "no eggs on the shelf"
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
  beetle=$(E2E_SHOTS="" pixel_at "$x" "$y")
  click_at "$x" "$y"
  read -r gx gy <<<"$MAZE_GROUND"
  wait_until 30 pixel_is "$gx" "$gy" "$BUTTON_FACE" || fail "the beetle did not open the maze"
  read -r x y <<<"$MAZE_LEVEL1"
  click_at "$x" "$y"
  for key in Up Right Down Right Up Left Down Right Down Left Down Right; do
    xdotool key "$key"
    wait_idle
    wait_still
    pixel_is "$gx" "$gy" "$BUTTON_FACE" || break
  done
  wait_until 50 pixel_is_not "$gx" "$gy" "$BUTTON_FACE" || fail "the beetle did not reach the house"
  pixel_is $MAZE_SHELF "$beetle" || fail "the room's beetle is not on the shelf"
  echo "maze won at level 1"
}

# The word puzzle: each coloured letter onto a white letter of its kind, the
# next once its praise has ended (and the word's own sound, after a word's
# last letter); the finish brings the room back.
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
  local px py x y hx hy tx ty
  read -r px py <<<"$WORDS_PANEL"
  read -r x y <<<"$WORDS_HARE"
  click_at "$x" "$y"
  wait_until 30 pixel_is $((px + 5)) $((py + 300)) "srgb(0,128,0)" || fail "the hare did not open the word puzzle"
  for m in "${WORDS_MOVES[@]}"; do
    read -r _ hx hy tx ty <<<"$m"
    drag $((px + hx + 3)) $((py + hy + 20)) $((px + tx + 3)) $((py + ty + 20))
    wait_idle
  done
  wait_until 150 pixel_is_not $((px + 5)) $((py + 300)) "srgb(0,128,0)" || fail "the finish did not bring the room back"
  echo "word puzzle won"
}
