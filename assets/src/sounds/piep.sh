# A chick's peep: three quick rising whistles, "piep piep piep".
# usage: piep.sh OUT.wav WORKDIR
set -euo pipefail
here=$(dirname "$0"); . "$here/lib.sh"
out=$1; w=$2

peep() {
    sox -R -r $RATE -c 2 -n -c 1 -b 16 "$1" synth "$2" sine "$3" sine "$4" \
        remix 1v0.8,2v0.15 fade h 0.012 0 0.035
}
peep "$w/p1.wav" 0.09 2600-3900 5200-7800
peep "$w/p2.wav" 0.09 2700-4000 5400-8000
peep "$w/p3.wav" 0.13 2800-4300 5600-8600
rest "$w/gap.wav" $(samples 0.09)
sox -R "$w/p1.wav" "$w/gap.wav" "$w/p2.wav" "$w/gap.wav" "$w/p3.wav" "$w/peeps.wav"
# a pure whistle sounds much louder than speech at the same peak
sox -R -D "$w/peeps.wav" -r $RATE -c 1 -b 16 "$out" norm -10
