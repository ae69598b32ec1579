# The title: a short horn fanfare, and over its last chord the voice says
# "Das Pummelnest!".
# usage: daspummelnest.sh OUT.wav WORKDIR
set -euo pipefail
here=$(dirname "$0"); . "$here/lib.sh"; . "$here/../voices/voice.sh"
out=$1; w=$2

brass "$w/f1.wav" $(samples 0.12) 67
brass "$w/f2.wav" $(samples 0.12) 72
brass "$w/f3.wav" $(samples 0.12) 76
speak "Das [[p'Um@ln,Est]]!" "$w/title.wav" "$w"
# The chord starts 0.5 s before the title and dies away with its last word:
# the game waits for this sound, so nothing rings on after the voice.
chord=$(awk -v t="$(soxi -D "$w/title.wav")" -v v="$VOICE_TAIL" 'BEGIN { printf "%.4f", 0.5 + t + v }')
brass "$w/c1.wav" $(samples "$chord") 79
brass "$w/c2.wav" $(samples "$chord") 76
brass "$w/c3.wav" $(samples "$chord") 72
sox -R -m "$w/c1.wav" "$w/c2.wav" "$w/c3.wav" "$w/chord.wav" fade h 0 0 1.2
sox -R "$w/f1.wav" "$w/f2.wav" "$w/f3.wav" "$w/chord.wav" "$w/fanfare.wav"

sox -R "$w/title.wav" "$w/title-late.wav" pad 0.5
sox -R -m -v 0.45 "$w/fanfare.wav" -v 1.0 "$w/title-late.wav" "$w/mix.wav"
finish "$w/mix.wav" "$out"
