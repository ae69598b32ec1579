# Small sox instruments for the jingles and effects.  Source this file.
# Every note starts and ends at silence, so notes join without clicks.
# Pitches are MIDI note numbers (60 = middle C); lengths are in samples.

RATE=22050

hz() { awk -v n="$1" -v m="${2:-1}" 'BEGIN { printf "%.3f", m * 440 * 2 ^ ((n - 69) / 12) }'; }

# bell OUT SAMPLES NOTE: a soft mallet tone that dies away over its length.
bell() {
    local out=$1 len=$2 n=$3
    sox -R -r $RATE -c 3 -n -c 1 -b 16 "$out" \
        synth "${len}s" sine "$(hz "$n")" sine "$(hz "$n" 2)" sine "$(hz "$n" 3)" \
        remix 1v0.6,2v0.25,3v0.1 fade l 0.004 0 "$(awk -v s="$len" -v r=$RATE 'BEGIN { printf "%.4f", s / r - 0.01 }')"
}

# brass OUT SAMPLES NOTE: a short horn note with a soft attack.
brass() {
    local out=$1 len=$2 n=$3
    sox -R -r $RATE -c 2 -n -c 1 -b 16 "$out" \
        synth "${len}s" sawtooth "$(hz "$n")" sawtooth "$(hz "$n" 1.004)" \
        remix 1v0.4,2v0.4 lowpass 1800 fade h 0.025 0 0.06
}

# bass OUT SAMPLES NOTE: a round plucked bass.
bass() {
    local out=$1 len=$2 n=$3
    sox -R -r $RATE -c 2 -n -c 1 -b 16 "$out" \
        synth "${len}s" sine "$(hz "$n")" triangle "$(hz "$n" 2)" \
        remix 1v0.7,2v0.2 fade l 0.006 0 "$(awk -v s="$len" -v r=$RATE 'BEGIN { printf "%.4f", s / r - 0.02 }')"
}

# tick OUT SAMPLES: a soft hi-hat tick followed by silence.
tick() {
    local out=$1 len=$2
    sox -R -r $RATE -c 1 -n -b 16 "$out" synth 882s whitenoise gain -6 highpass 6000 \
        fade l 0.001 0 0.035 pad 0 "$((len - 882))s"
}

# rest OUT SAMPLES
rest() { sox -R -r $RATE -c 1 -n -b 16 "$1" trim 0 "$2s"; }

# seconds_to_samples SECONDS
samples() { awk -v t="$1" -v r=$RATE 'BEGIN { printf "%d", t * r + 0.5 }'; }

# finish IN OUT: peak at -1 dBFS, 16-bit mono.
finish() { sox -R -D "$1" -r $RATE -c 1 -b 16 "$2" norm -1; }
