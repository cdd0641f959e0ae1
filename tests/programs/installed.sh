#!/usr/bin/env bash
# An installed copy runs after being moved, saves when told to stop, plays silently without a sound device, refuses in
# one line what it cannot do, and still starts once its saves are removed.
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
# As for an install into ~/.local, whose share folder is also where the saves go.
export XDG_DATA_HOME=$scratch/moved/share
data=$XDG_DATA_HOME/brumblo
cd /
brumblo=$scratch/moved/bin/brumblo
[[ -f $scratch/moved/share/applications/brumblo.desktop ]] || fail "there is no desktop entry"

refuses() {
    local message
    message=$("${@:2}" 2>&1) && fail "$* succeeded"
    [[ $message == *"$1"* && $message != *$'\n'* ]] || fail "$* said: $message"
}

refuses display env -u DISPLAY -u WAYLAND_DISPLAY "$brumblo"
refuses "OpenGL ES" env SDL_OPENGL_LIBRARY="$scratch/none.so" SDL_VIDEO_EGL_DRIVER="$scratch/none.so" "$brumblo"
# An OpenGL library that finds no driver has its own say first, and the display refuses it a context; the game's line
# still comes last.
message=$(env LIBGL_DRIVERS_PATH="$scratch" "$brumblo" 2>&1) && fail "the game drew without a driver"
[[ ${message##*$'\n'} == *"OpenGL ES"* ]] || fail "without a driver the game said: $message"
refuses --turbo "$brumblo" --turbo
refuses https "$brumblo" --services http://example.org

mkdir -p "$XDG_CONFIG_HOME/brumblo"
printf 'size=480x270\nname=Ada\n' >"$XDG_CONFIG_HOME/brumblo/settings.ini"
start_game env ALSOFT_DRIVERS=none "$brumblo"
refuses "$data" "$brumblo"
stop_game
grep -q "no sound device" "$scratch/log" || fail "the game did not say that it plays silently"
grep -q '"rounds"' "$data/preferences.json" || fail "no profile was saved"
grep -q '^Ada:' "$data/account" || fail "the settings file was not read"

rm -rf "$data"
start_game "$brumblo"
stop_game
