# The game's voice: a German synthetic voice raised toward a child's register,
# slow and with a lively melody, for children who cannot read yet.
# Source this file; it defines speak TEXT OUT.WAV WORKDIR [PACE [TUNE [SILENCE]]].
#
# Every sentence is spoken on its own by espeak-ng with the variant in
# variant.txt (a wide pitch range, no built-in echo), its silence trimmed and
# its pauses inside (after a comma) held to 0.12 s; the sentences are joined
# by a pause that measures about 0.3 s once the soft ends of the words are
# counted, time for a small child to take in one sentence before the next.  sox lifts pitch and formants a little (a brighter, younger sound),
# adds a very short room reverb whose tail is cut after 0.06 s, and brings
# every line to the same speech level with its peak at most -1 dBFS.  sox runs
# with -R so that every run gives the same bytes.
# Words the synthesiser stresses or voices wrongly are given as phonemes in
# lines.tsv; the review table lists what it says for every line.
# A line with a TUNE is spoken to the melody in tunes/TUNE.txt instead of the
# language's own: praise climbs to a bright, high end, oops glides gently down
# from lower.  A line with a SILENCE ends that many seconds after its last
# sound; the welcome's pieces, played one after another, need the break.

VOICE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
VOICE=de+pummelnest
VOICE_PITCH=35
# words per minute: lively for exclamations and short lines, slow for the
# longer lines that tell the child what to do
VOICE_SPEED=130
VOICE_SPEED_SLOW=100
VOICE_RATE=22050
SENTENCE_PAUSE=0.35
CLAUSE_PAUSE=0.12
VOICE_TAIL=0.06
# RMS level in dB of the speech itself, pauses left out.
VOICE_LEVEL=-17

# voice_data DIR [TUNE]: DIR/espeak-ng-data, an espeak-ng data folder that is
# the system's plus our variant, and with a TUNE its melody for every sentence.
voice_data() {
    local dir=$1 tune=${2:-} data=$1/espeak-ng-data system f
    [[ -d $data ]] && return
    system=$(espeak-ng --version | sed -n 's/.*Data at: //p')
    mkdir -p "$data/voices/!v"
    for f in "$system"/*; do
        case $(basename "$f") in
            voices) ;;
            # a tuned folder compiles its own, never writing through a link into the system's
            intonations) [[ -n $tune ]] || ln -s "$f" "$data/" ;;
            *) ln -s "$f" "$data/" ;;
        esac
    done
    for f in "$system"/voices/*; do
        [[ $(basename "$f") == '!v' ]] || ln -s "$f" "$data/voices/"
    done
    cp "$VOICE_DIR/variant.txt" "$data/voices/!v/pummelnest"
    if [[ -n $tune ]]; then
        compile_tune "$dir" "$VOICE_DIR/tunes/$tune.txt"
    fi
}

# compile_tune DIR TUNE.txt: DIR/espeak-ng-data/intonations holding the melody
# under the names German looks its tunes up by (s4 c1 q4 e1) and those
# espeak-ng insists on (s1 q1), so that every sentence of the line takes it.
compile_tune() {
    local dir=$1 name
    mkdir -p "$dir/phsource"
    for name in s1 c1 q1 e1 s4 q4; do
        printf 'tune %s\n' "$name"
        cat "$2"
        printf 'endtune\n'
    done > "$dir/phsource/intonation"
    espeak-ng --path="$dir" --compile-intonations > /dev/null
    [[ -f $dir/espeak-ng-data/intonations && ! -L $dir/espeak-ng-data/intonations ]]
}

# sentences TEXT: one sentence a line, split after . ! or ? and a space.
sentences() { printf '%s\n' "$1" | sed -E 's/([.!?]) +/\1\n/g'; }

# speak TEXT OUT.WAV WORKDIR [PACE [TUNE [SILENCE]]]: PACE slow or lively,
# TUNE a melody of tunes/ or -, SILENCE seconds after the last sound or -.
speak() {
    local text=$1 out=$2 work=$3 speed=$VOICE_SPEED tune=${5:--} silence=${6:--} n=0 parts=() sentence
    local data=$work
    [[ ${4:-} == slow ]] && speed=$VOICE_SPEED_SLOW
    if [[ $tune == - ]]; then
        voice_data "$data"
    else
        data=$work/tune-$tune
        voice_data "$data" "$tune"
    fi
    while IFS= read -r sentence; do
        espeak-ng --path="$data" -v "$VOICE" -p "$VOICE_PITCH" -s "$speed" -a 100 \
            -w "$work/raw$n.wav" "$sentence"
        sox -R "$work/raw$n.wav" -r "$VOICE_RATE" -b 16 -c 1 "$work/said$n.wav" \
            silence -l 1 0.02 0.5% -1 "$CLAUSE_PAUSE" 0.5% \
            reverse silence 1 0.02 0.5% reverse
        ((n > 0)) && parts+=("$work/pause.wav")
        parts+=("$work/said$n.wav")
        n=$((n + 1))
    done < <(sentences "$text")
    sox -R -n -r "$VOICE_RATE" -b 16 -c 1 "$work/pause.wav" trim 0 "$SENTENCE_PAUSE"
    sox -R "${parts[@]}" "$work/joined.wav"
    # reverb works in stereo: fold back to mono; the padding holds its short
    # tail, which the fade then ends
    sox -R "$work/joined.wav" -c 1 "$work/wet.wav" pad 0 "$VOICE_TAIL" gain -9 pitch 280 \
        highpass 90 reverb 12 60 15 channels 1
    sox -R "$work/wet.wav" "$work/faded.wav" fade q 0.008 0 "$VOICE_TAIL"
    if [[ $silence == - ]]; then
        sox -R -D "$work/faded.wav" -b 16 "$out" gain "$(level_gain "$work/faded.wav")"
    else
        sox -R -D "$work/faded.wav" -b 16 "$work/levelled.wav" gain "$(level_gain "$work/faded.wav")"
        sox -R "$work/levelled.wav" "$out" pad 0 "$(silence_pad "$work/levelled.wav" "$silence")s"
    fi
}

# silence_pad WAV SECONDS: the samples of silence to add so that the file ends
# SECONDS after its last sound, counted as the checks count it: in whole 10 ms
# windows after the last one within 40 dB of the loudest.
silence_pad() {
    sox "$1" -t dat - | awk -v want="$2" -v hop=$((VOICE_RATE / 100)) '
        !/^;/ { sum += $2 * $2; n++; total++
                if (n == hop) { e[w++] = sum; sum = 0; n = 0 } }
        END { for (i = 0; i < w; i++) if (e[i] > top) top = e[i]
              for (i = 0; i < w; i++) if (e[i] > top * 1e-4) last = i
              pad = (last + 1 + int(want * 100 + 0.5)) * hop - total
              printf "%d", (pad > 0 ? pad : 0) }'
}

# level_gain WAV: the gain (dB) that brings the line's speech to VOICE_LEVEL,
# lowered where that would push a peak above -1 dBFS.  The speech level is
# measured over 10 ms windows louder than -40 dB below the loudest, so that
# pauses and tails don't count.
level_gain() {
    sox "$1" -t dat - | awk -v target="$VOICE_LEVEL" '
        !/^;/ { s = $2; sum += s * s; n++; if (s < 0) s = -s; if (s > peak) peak = s
                if (n == 220) { e[w++] = sum / n; sum = 0; n = 0 } }
        END { for (i = 0; i < w; i++) if (e[i] > top) top = e[i]
              for (i = 0; i < w; i++) if (e[i] > top * 1e-4) { tot += e[i]; k++ }
              g = target - 10 * log(tot / k) / log(10)
              p = -1 - 20 * log(peak) / log(10)
              if (g > p) g = p
              printf "%.2f", g }'
}
