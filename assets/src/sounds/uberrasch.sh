# All five rewards are on the shelf: a sparkling run of bells, then
# "Überraschung!".
# usage: uberrasch.sh OUT.wav WORKDIR
set -euo pipefail
here=$(dirname "$0"); . "$here/lib.sh"; . "$here/../voices/voice.sh"
out=$1; w=$2

run=()
i=0
for n in 72 74 76 79 81 84 86 88 91 93 96 98; do
    bell "$w/s$i.wav" $(samples 0.055) "$n"; run+=("$w/s$i.wav"); i=$((i + 1))
done
bell "$w/top.wav" $(samples 0.5) 100
sox -R "${run[@]}" "$w/top.wav" "$w/run.wav"
sox -R "$w/run.wav" "$w/sparkle.wav" gain -6 reverb 40 50 60 channels 1

speak "Überraschung!" "$w/word.wav" "$w"
sox -R "$w/word.wav" "$w/word-late.wav" pad 0.6
sox -R -m -v 0.5 "$w/sparkle.wav" -v 1.0 "$w/word-late.wav" "$w/mix.wav"
finish "$w/mix.wav" "$out"
