# The logo jingle, played in a loop under the intro: two bars of a bright
# mallet tune over a bass line and soft ticks.  Every track is exactly 89600
# samples long and every note starts and ends at silence, so the loop point
# has no click.
# usage: marnolux.sh OUT.wav WORKDIR
set -euo pipefail
here=$(dirname "$0"); . "$here/lib.sh"
out=$1; w=$2
EIGHTH=5600

melody=()
i=0
for n in 72 76 79 84 83 79 76 79 77 81 84 81 79 74 71 74; do
    bell "$w/m$i.wav" $EIGHTH "$n"; melody+=("$w/m$i.wav"); i=$((i + 1))
done
sox -R "${melody[@]}" "$w/melody.wav"

low=()
i=0
for n in 48 55 48 55 53 57 55 50; do
    bass "$w/b$i.wav" $((2 * EIGHTH)) "$n"; low+=("$w/b$i.wav"); i=$((i + 1))
done
sox -R "${low[@]}" "$w/bass.wav"

tick "$w/t.wav" $((2 * EIGHTH))
sox -R "$w/t.wav" "$w/t.wav" "$w/t.wav" "$w/t.wav" "$w/t.wav" "$w/t.wav" "$w/t.wav" "$w/t.wav" "$w/ticks.wav"

sox -R -m -v 0.55 "$w/melody.wav" -v 0.45 "$w/bass.wav" -v 0.12 "$w/ticks.wav" "$w/mix.wav"
finish "$w/mix.wav" "$out"
