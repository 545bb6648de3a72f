#!/usr/bin/env bash
# Makes the program's short sounds from plain tones, so every sound that ships
# is our own: a soft, low two-note "oops" for errors and a light rising chime
# for new chat-bot messages. Needs sox and lame (Debian: apt-get install sox lame).
#
#   tools/sounds/make_sounds.sh [output folder]   (default: data/Data/Sounds)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../../data/Data/Sounds}"
mkdir -p "$out"
for tool in sox lame; do
  command -v "$tool" >/dev/null || { echo "make_sounds.sh: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One note: a sine with a touch of its octave for warmth, a quick attack and a
# long, gentle decay. Arguments: file, frequency (Hz), length (s), volume.
note() {
  sox -R -D -n -r 44100 -c 1 -b 16 "$1" \
    synth "$3" sine "$2" sine "$(( $2 * 2 ))" remix 1v0.85,2v0.15 \
    fade q 0.008 "$3" "$(awk "BEGIN { print $3 * 0.8 }")" \
    vol "$4"
}

# Error: a falling minor third, low and quiet, about a third of a second.
note "$work/e1.wav" 587 0.14 0.30
note "$work/e2.wav" 494 0.24 0.26
sox -R -D "$work/e1.wav" "$work/e2.wav" "$work/error.wav" reverb 20 50 30 pad 0 0.05

# Notification: a light rising fifth.
note "$work/n1.wav" 784 0.10 0.22
note "$work/n2.wav" 1175 0.20 0.20
sox -R -D "$work/n1.wav" "$work/n2.wav" "$work/notification.wav" reverb 25 50 40 pad 0 0.05

for name in error notification; do
  # Mono at 96 kbit/s is plenty for a short chime; no tags, so the output only
  # changes when the sound does.
  lame --quiet --noreplaygain -m m -b 96 -t "$work/$name.wav" "$out/$name.mp3"
done
echo "wrote $out/error.mp3 and $out/notification.mp3"
