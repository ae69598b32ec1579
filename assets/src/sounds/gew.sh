# The house is reached: a rising horn call, then "Gewonnen!".
# usage: gew.sh OUT.wav WORKDIR
set -euo pipefail
here=$(dirname "$0"); . "$here/lib.sh"; . "$here/../voices/voice.sh"
out=$1; w=$2

brass "$w/n1.wav" $(samples 0.1) 72
brass "$w/n2.wav" $(samples 0.1) 76
brass "$w/n3.wav" $(samples 0.1) 79
brass "$w/c1.wav" $(samples 0.5) 84
brass "$w/c2.wav" $(samples 0.5) 79
brass "$w/c3.wav" $(samples 0.5) 76
sox -R -m "$w/c1.wav" "$w/c2.wav" "$w/c3.wav" "$w/chord.wav"
sox -R "$w/n1.wav" "$w/n2.wav" "$w/n3.wav" "$w/chord.wav" "$w/call.wav"

speak "Gewonnen!" "$w/word.wav" "$w"
sox -R "$w/word.wav" "$w/word-late.wav" pad 0.62
sox -R -m -v 0.6 "$w/call.wav" -v 1.0 "$w/word-late.wav" "$w/mix.wav"
finish "$w/mix.wav" "$out"
