# Each of the five games won by the real binary, from the room and back to
# it, as a child plays: every click, drag and key waits until the game has
# answered it (wait_idle: the sounds it waits for included) before the next,
# so that nothing depends on input dropped while a sound holds the game.
# Each win is saved at once, as its reward comes onto the shelf: WON holds
# the games won so far in the order of m1.dat's lines, and the file must
# record exactly those.
# Source after xsession.sh and play.sh; each function expects the room on
# the screen (enter_room) and ends there.

YELLOW="srgb(255,255,0)"
RED="srgb(255,0,0)"
BLUE="srgb(0,0,255)"
WHITE="srgb(255,255,255)"
WON=00000

# Marks game number N (its line in m1.dat) as won and checks the file.
saved_win() {
  WON=${WON:0:$1-1}1${WON:$1}
  progress_is "$WON" || fail "after the win of game $1 m1.dat holds: $(od -An -c "$PLAY_DIR/m1.dat")"
}

# A checksum of the W × H pixels from (x, y) on in the game window.
area_sum() {
  # shellcheck disable=SC2046
  "$PN_X_PROBE" sum $(screen_at "$1" "$2") "$(scaled "$3")" "$(scaled "$4")"
}

# The pattern game: the fruit in the room opens the board. Each choice is
# tried until one is right, which the gauge tells at once (it counts the
# right answers; a wrong one changes nothing); the ball then rolls off,
# carries the answer to the gap and comes home, 3 px every 100 ms, about
# seven seconds a round. The twentieth right answer brings the room back
# with the reward on the shelf.
PATTERN_APPLE="452 284"
PATTERN_CHOICES=("292 277" "332 277" "372 277")
PATTERN_BALL="259 280"      # the ball's middle where it rests
PATTERN_BOARD="122 155"     # a corner of the board
PATTERN_BOARD_COLOUR="srgb(9,9,255)"
PATTERN_GAUGE="208 313 249 100"  # the gauge's place and size
play_pattern() {
  local x y bx by px py right before answers=0
  read -r bx by <<<"$PATTERN_BALL"
  read -r px py <<<"$PATTERN_BOARD"
  read -r x y <<<"$PATTERN_APPLE"
  click_at "$x" "$y"
  wait_pixel 3000 "$px" "$py" "$PATTERN_BOARD_COLOUR" || fail "the apple did not open the pattern game"
  wait_idle
  shot pattern
  while pixel_is "$px" "$py" "$PATTERN_BOARD_COLOUR"; do
    ((answers < 40)) || fail "the pattern game is not won after $answers answers"
    right=""
    for choice in "${PATTERN_CHOICES[@]}"; do
      read -r x y <<<"$choice"
      before=$(area_sum $PATTERN_GAUGE)
      click_at "$x" "$y"
      wait_idle
      if [[ "$(area_sum $PATTERN_GAUGE)" != "$before" ]]; then right=yes; break; fi
    done
    [[ -n "$right" ]] || fail "no choice was taken as the right one"
    answers=$((answers + 1))
    wait_pixel 2000 "$bx" "$by" "!$YELLOW" || fail "the ball did not roll off after right answer $answers"
    # the round ends with the ball back home, or the win with the room
    wait_pixel 15000 "$bx" "$by" "$YELLOW" "$px" "$py" "!$PATTERN_BOARD_COLOUR" || fail "the ball did not come back after right answer $answers"
    wait_idle
  done
  saved_win 1
  echo "pattern game won with $answers right answers"
}

# The shape puzzle: the yellow locomotive in the room opens it with its red
# pieces at home and the blue exit. Each piece is dragged onto a yellow part
# of its form, the next drag once the part has turned red and its praise
# has ended; the finished locomotive drives off over the play area's left
# edge, and the room comes back with the reward on the shelf and without the
# yellow locomotive.
SHAPES_AREA="48 72"         # the play area's top-left in the window
SHAPES_LOCO="262 340"
SHAPES_LOCO_BODY="260 345"  # yellow in the room
SHAPES_EXIT="541 336"
SHAPES_REWARD="132 234"
# piece's top-left at home, target's top-left, target's middle (all in the play area)
SHAPES_DROPS=(
  "345 2 39 25 66 75" "345 210 148 97 178 111"
  "408 28 52 209 84 241" "408 28 166 209 198 241" "408 28 268 208 300 241"
  "344 104 227 20 283 72" "344 104 11 124 67 176" "344 104 123 124 179 176" "344 104 227 124 283 176"
)
# Whether the pixel at (x, y) is the room locomotive's yellow.
yellowish() {
  local c r g b
  c=$(pixel_at "$1" "$2")
  c=${c#srgb(}
  IFS=, read -r r g b <<<"${c%)}"
  ((r > 200 && g > 150 && b < 100))
}
play_shapes() {
  local ax ay x y hx hy tx ty mx my
  read -r ax ay <<<"$SHAPES_AREA"
  yellowish $SHAPES_LOCO_BODY || fail "no yellow locomotive in the room ($(pixel_at $SHAPES_LOCO_BODY))"
  read -r x y <<<"$SHAPES_LOCO"
  click_at "$x" "$y"
  wait_pixel 3000 $((ax + 2)) $((ay + 2)) "srgb(0,225,0)" || fail "the locomotive did not open the shape puzzle"
  wait_idle
  shot shapes
  pixel_is $SHAPES_EXIT "$BLUE" || fail "the puzzle's blue exit is not shown"
  reddish $((ax + 372)) $((ay + 52)) || fail "the tall red piece is not at its home"
  for d in "${SHAPES_DROPS[@]}"; do
    read -r hx hy tx ty mx my <<<"$d"
    drag $((ax + hx + 10)) $((ay + hy + 10)) $((ax + tx + 10)) $((ay + ty + 10))
    wait_idle
    pixel_is $((ax + mx)) $((ay + my)) "$RED" || fail "the part at ($tx, $ty) did not turn red"
  done
  wait_pixel 15000 $((ax + 5)) $((ay + 250)) red || fail "the finished locomotive does not drive off"
  shot shapes-driving
  wait_pixel 15000 $((ax + 2)) $((ay + 2)) "!srgb(0,225,0)" || fail "the room did not come back after the drive-off"
  wait_idle
  pixel_is_not $SHAPES_EXIT "$BLUE" || fail "the puzzle's exit is still there"
  reddish $SHAPES_REWARD || fail "no locomotive on the shelf after the drive-off"
  yellowish $SHAPES_LOCO_BODY && fail "the room's locomotive is still there after the drive-off"
  saved_win 2
  echo "shape puzzle won"
}

# The egg hunt: no marker shows its frame on entering. The markers are
# clicked one by one, each once its praise has ended and the frame of the
# one before shows; all seven frames stand at the end of a visit, which is
# left by the exit and yes. The twentieth find, on the third visit, closes
# the hunt and puts the eggs on the shelf.
EGGS_ENTRY="308 277"
EGGS_EXIT="552 408"
EGGS_REWARD="108 188"
# each marker's left frame column at its middle row
EGGS_FRAMES=("70 282" "269 390" "275 243" "408 293" "432 411" "515 207" "472 167")
play_eggs() {
  local x y finds=0 door shelf frame
  door=$(pixel_at "$DOOR_X" "$DOOR_Y")
  shelf=$(pixel_at $EGGS_REWARD)
  for visit in 1 2 3; do
    read -r x y <<<"$EGGS_ENTRY"
    click_at "$x" "$y"
    wait_pixel 3000 "$DOOR_X" "$DOOR_Y" "!$door" || fail "the eggs did not open the hunt"
    wait_idle
    [[ $visit == 1 ]] && shot eggs
    for frame in "${EGGS_FRAMES[@]}"; do
      pixel_is_not $frame "$RED" || fail "the frame at ($frame) is shown on entering visit $visit"
    done
    for frame in "${EGGS_FRAMES[@]}"; do
      ((finds == 19)) && { pixel_is_not "$DOOR_X" "$DOOR_Y" "$door" || fail "the hunt closed before the twentieth find"; }
      read -r x y <<<"$frame"
      click_at $((x + 10)) "$y"
      wait_idle
      finds=$((finds + 1))
      ((finds == 20)) && break
      pixel_is "$x" "$y" "$RED" || fail "find $finds shows no frame"
    done
    ((finds == 20)) && break
    for frame in "${EGGS_FRAMES[@]}"; do
      pixel_is $frame "$RED" || fail "the frame at ($frame) went before the end of visit $visit"
    done
    read -r x y <<<"$EGGS_EXIT"
    click_at "$x" "$y"
    wait_idle
    click_at "$YES_X" "$YES_Y"
    wait_pixel 3000 "$DOOR_X" "$DOOR_Y" "$door" || fail "yes did not bring the room back after visit $visit"
    wait_idle
  done
  wait_pixel 5000 "$DOOR_X" "$DOOR_Y" "$door" || fail "the twentieth find did not close the hunt"
  wait_idle
  pixel_is_not $EGGS_REWARD "$shelf" || fail "no eggs on the shelf"
  saved_win 3
  echo "egg hunt won over three visits"
}

# The maze at level 1 (no birds): each arrow moves the beetle until a wall
# stops it, the next one once the window stands still. One leg is driven by
# the arrow held down with the X server's key repeat, which must not change
# the motion, and a Shift on its own stops the beetle halfway. The way
# reaches the house, which moves the room's beetle onto the shelf.
MAZE_BEETLE="364 260"
MAZE_LEVEL1="252 117"
MAZE_GROUND="20 300"
MAZE_SHELF="54 254"
BUTTON_FACE="srgb(212,208,200)"
# Taps KEY and waits until the beetle has run into the next wall.
leg() {
  xdotool key "$1"
  wait_idle
  wait_still
}
# The beetle in the room clicked and level 1 chosen: the maze runs.
open_maze() {
  local x y gx gy
  read -r x y <<<"$MAZE_BEETLE"
  read -r gx gy <<<"$MAZE_GROUND"
  click_at "$x" "$y"
  wait_pixel 3000 "$gx" "$gy" "$BUTTON_FACE" || fail "the beetle did not open the maze"
  wait_idle
  read -r x y <<<"$MAZE_LEVEL1"
  click_at "$x" "$y"
  wait_idle
}

play_maze() {
  local beetle gx gy moving stopped
  read -r gx gy <<<"$MAZE_GROUND"
  beetle=$(pixel_at $MAZE_BEETLE)
  open_maze
  shot maze
  leg Up
  # along the top with the arrow held down
  xdotool keydown Right
  wait_idle
  wait_still
  xdotool keyup Right
  # Down through the first bird's column; what is tested here is motion in
  # real time: the window changes within 0.4 s (three ticks) while the
  # beetle runs, and stays the same for 0.5 s after Shift.
  xdotool key Down
  wait_idle
  moving=$(window_sum)
  sleep 0.4
  [[ "$(window_sum)" != "$moving" ]] || fail "the beetle does not move after Down"
  xdotool key Shift_L
  wait_idle
  stopped=$(window_sum maze-stopped)
  sleep 0.5
  [[ "$(window_sum)" == "$stopped" ]] || fail "Shift did not stop the beetle"
  for key in Down Left Up Right Up Left Down Right; do
    leg "$key"
    pixel_is "$gx" "$gy" "$BUTTON_FACE" || break
  done
  wait_pixel 5000 "$gx" "$gy" "!$BUTTON_FACE" || fail "the beetle did not reach the house"
  wait_idle
  pixel_is $MAZE_SHELF "$beetle" || fail "the room's beetle is not on the shelf"
  pixel_is_not $MAZE_BEETLE "$beetle" || fail "the room's beetle is still in its old place"
  saved_win 4
  echo "maze won at level 1"
}

# The word puzzle: the hare opens it with every target letter white. Each
# coloured letter goes onto a white letter of its kind, the next once its
# praise has ended (and the word's own sound, after a word's last letter);
# a placed letter takes the loose one's colour. With both words spelled the
# exit circle goes for the two seconds before the finish brings the room
# back.
WORDS_PANEL="86 73"
WORDS_HARE="356 308"
WORDS_GREEN="srgb(0,128,0)"
# letter number, home in the panel, target's place in the panel, a point of the target's stroke
WORDS_MOVES=(
  "5 40 216 80 8"    "6 136 216 104 8"  "7 112 200 120 8"  "8 248 200 128 8"
  "9 48 272 144 8"   "10 243 152 155 8" "11 148 128 172 8" "12 262 256 190 8"
  "13 174 112 206 8"
  "14 328 248 232 40" "16 312 112 256 40" "15 360 136 272 40" "17 392 120 280 40"
  "19 376 192 296 40" "20 402 248 306 40" "18 458 129 322 41"
)
play_words() {
  local px py x y hx hy tx ty ox oy
  read -r px py <<<"$WORDS_PANEL"
  ox=$((px + 82)) oy=$((py + 26))  # a point of the first O's left stroke
  read -r x y <<<"$WORDS_HARE"
  click_at "$x" "$y"
  wait_pixel 3000 $((px + 5)) $((py + 300)) "$WORDS_GREEN" || fail "the hare did not open the word puzzle"
  wait_idle
  shot words
  pixel_is "$ox" "$oy" "$WHITE" || fail "the O of Osterhase is not white at first"
  for m in "${WORDS_MOVES[@]}"; do
    read -r _ hx hy tx ty <<<"$m"
    drag $((px + hx + 3)) $((py + hy + 20)) $((px + tx + 3)) $((py + ty + 20))
    wait_idle
  done
  wait_pixel 3000 $((px + 475)) $((py + 307)) "$WORDS_GREEN" || fail "the exit circle did not go: not every letter was placed"
  shot words-complete
  pixel_is "$ox" "$oy" "$BLUE" || fail "the O of Osterhase did not take the blue O's colour"
  wait_pixel 5000 $((px + 5)) $((py + 300)) "!$WORDS_GREEN" || fail "the finish did not bring the room back"
  wait_idle
  saved_win 5
  echo "word puzzle won"
}
