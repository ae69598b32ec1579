# The game's voice: a German synthetic voice raised toward a child's register.
# Source this file; it defines speak TEXT OUT.WAV WORKDIR.
#
# espeak-ng gives the words; sox trims the silence around them, shortens the
# pauses between sentences to 0.14 s, lifts pitch and formants a little (a
# brighter, younger sound), adds a short light room reverb, fades both ends,
# sets the peak to -1 dBFS and turns the loudest lines down to a common level
# so that all lines play about equally loud.  sox runs with -R so that every
# run gives the same bytes.

VOICE=de+f4
VOICE_PITCH=58
VOICE_SPEED=150
VOICE_RATE=22050

speak() {
    local text=$1 out=$2 work=$3
    espeak-ng -v "$VOICE" -p "$VOICE_PITCH" -s "$VOICE_SPEED" -a 100 -w "$work/raw.wav" "$text"
    sox -R "$work/raw.wav" -r "$VOICE_RATE" -b 16 -c 1 "$work/trim.wav" \
        silence -l 1 0.02 0.5% -1 0.14 0.5%
    # reverb works in stereo: fold back to mono before the length-based fades
    sox -R "$work/trim.wav" -c 1 "$work/wet.wav" gain -9 pitch 280 highpass 90 reverb 18 60 25 channels 1
    sox -R "$work/wet.wav" "$work/faded.wav" fade q 0.008 0 0.08 norm -1
    sox -R -D "$work/faded.wav" -b 16 "$out" gain "$(level_gain "$work/faded.wav")"
}

# level_gain WAV: the gain (dB, never positive) that brings a line's RMS level
# down to VOICE_LEVEL; quieter lines keep their -1 dBFS peak.
VOICE_LEVEL=-17.5
level_gain() {
    sox "$1" -n stats 2>&1 | awk -v target="$VOICE_LEVEL" \
        '/^RMS lev dB/ { g = target - $4; if (g > 0) g = 0; printf "%.2f", g }'
}
