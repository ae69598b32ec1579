# The game's voice: a German synthetic voice raised toward a child's register.
# Source this file; it defines speak TEXT OUT.WAV WORKDIR.
#
# espeak-ng gives the words; sox trims the silence around them and shortens
# the pauses between sentences to 0.14 s, lifts pitch and
# formants a little (a brighter, younger sound), adds a short light room
# reverb, fades both ends and sets the peak to -1 dBFS so that all lines play
# at the same loudness.  sox runs with -R so that every run gives the same bytes.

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
    sox -R -D "$work/wet.wav" -b 16 "$out" fade q 0.008 0 0.08 norm -1
}
