# Caught by a bird in the maze: "Erwischt!", then a sad falling horn.
# usage: ver.sh OUT.wav WORKDIR
set -euo pipefail
here=$(dirname "$0"); . "$here/lib.sh"; . "$here/../voices/voice.sh"
out=$1; w=$2

speak "Erwischt!" "$w/word.wav" "$w"
brass "$w/n1.wav" $(samples 0.26) 67
brass "$w/n2.wav" $(samples 0.26) 66
brass "$w/n3.wav" $(samples 0.26) 65
brass "$w/n4.wav" $(samples 0.75) 64
sox -R "$w/n4.wav" "$w/n4w.wav" tremolo 7 50 fade h 0 0 0.4
sox -R "$w/n1.wav" "$w/n2.wav" "$w/n3.wav" "$w/n4w.wav" "$w/horn.wav"
sox -R "$w/word.wav" -r $RATE -c 1 -b 16 "$w/word22.wav"
sox -R "$w/word22.wav" -v 0.55 "$w/horn.wav" "$w/mix.wav"
finish "$w/mix.wav" "$out"
