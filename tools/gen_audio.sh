#!/usr/bin/env bash
# Makes the game's sounds (Resources/Audio) and the audio test fixtures (tests/fixtures/audio) with sox.
# The output is committed; run this again, from the repository root, only to change a sound. Usage: tools/gen_audio.sh
#
# Effects are short mono WAVs at 22050 Hz; the intro's rain is a mono OGG Vorbis. The music comes from
# tools/gen_music.py. Resources/XML/AudioFileList.xml names them all.
set -euo pipefail
command -v sox >/dev/null || { echo "sox is needed (apt-get install sox)" >&2; exit 1; }

out=Resources/Audio
fix=tests/fixtures/audio
mkdir -p "$out" "$fix"

fx() { # name, then sox synth arguments and effects
  local name=$1; shift
  sox -q -R -n -r 22050 -c 1 -b 16 "$out/$name.wav" "$@"
}

# --- effects ---
fx sfx_step1 synth 0.09 brownnoise gain -12 lowpass 900 fade q 0.004 0.09 0.07
fx sfx_step2 synth 0.09 brownnoise gain -12 lowpass 700 fade q 0.004 0.09 0.07
fx sfx_step3 synth 0.10 brownnoise gain -12 lowpass 1100 fade q 0.004 0.10 0.08
fx sfx_step4 synth 0.08 brownnoise gain -12 lowpass 800 fade q 0.004 0.08 0.06
fx sfx_jump1 synth 0.22 sine 260-620 fade q 0.01 0.22 0.12 gain -6
fx sfx_jump2 synth 0.22 sine 300-700 fade q 0.01 0.22 0.12 gain -6
fx sfx_jump4 synth 0.24 triangle 240-560 fade q 0.01 0.24 0.14 gain -8
fx sfx_fall1 synth 0.9 sine 900-120 fade q 0.02 0.9 0.4 gain -8
fx sfx_fall2 synth 0.9 triangle 800-100 fade q 0.02 0.9 0.4 gain -10
fx sfx_death1 synth 0.7 square 180-60 gain -12 lowpass 1500 fade q 0.01 0.7 0.4
fx sfx_death2 synth 0.7 sawtooth 160-50 gain -12 lowpass 1200 fade q 0.01 0.7 0.4
fx sfx_respawn synth 0.6 sine 300-900 sine 450-1350 remix - fade q 0.05 0.6 0.3 gain -9
fx sfx_checkpoint synth 0.5 pluck C5 fade q 0.005 0.5 0.3 gain -4
fx sfx_bell synth 1.4 pluck A5 fade q 0.005 1.4 1.0 gain -3
fx sfx_extract synth 0.35 sine 1200-400 fade q 0.01 0.35 0.2 gain -8
fx sfx_give synth 0.35 sine 400-1200 fade q 0.01 0.35 0.2 gain -8
fx sfx_cycleability synth 0.2 sine 700 sine 1050 remix - tremolo 30 80 fade q 0.01 0.2 0.1 gain -9
fx sfx_abilitylost synth 0.5 sine 600-200 tremolo 12 60 fade q 0.01 0.5 0.3 gain -8
fx sfx_error synth 0.25 square 140 gain -14 lowpass 1800 fade q 0.005 0.25 0.1
fx sfx_mouseclick synth 0.03 square 1400 fade q 0.002 0.03 0.02 gain -16
fx sfx_mouseover synth 0.04 sine 2000 fade q 0.004 0.04 0.03 gain -18

# --- the intro ---
# Rain for the intro; the intro screen waits for it to end (about six seconds).
sox -q -R -n -r 22050 -c 1 -C 0 "$out/sfx_introshort.ogg" synth 6 pinknoise gain -6 lowpass 2500 tremolo 0.3 20 \
  fade q 1 6 1.5 gain -12

# --- test fixtures: exact tones whose length and level the tests check ---
sox -q -R -n -r 44100 -c 1 -b 16 "$fix/tone_100ms.wav" synth 0.1 sine 441 gain -6.0206
sox -q -R -n -r 44100 -c 2 -b 16 "$fix/stereo_tone.wav" synth 0.25 sine 441 sine 441 gain -6.0206
sox -q -R -n -r 22050 -c 1 -C 0 "$fix/tone_250ms.ogg" synth 0.25 sine 330 gain -6
printf 'this is not a sound file\n' >"$fix/not_a_sound.wav"
echo "Sounds written to $out and fixtures to $fix."
