# Shared by the tests of the built programs. Each is given the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data ALSOFT_DRIVERS=null
data=$XDG_DATA_HOME/brumblo
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    tail -n 30 "$scratch/log" >&2 || true
    exit 1
}

# until_in FILE TEXT [ACTION...]: repeats the action until the text is in the file.
until_in() {
    local file=$1 text=$2
    shift 2
    for _ in {1..300}; do
        grep -qsF -- "$text" "$file" && return
        "$@"
        sleep 0.3
    done
    fail "\"$text\" never appeared in $file"
}

start_game() {
    # Emptied here rather than by the redirection below, which the forked shell makes only later. Until then, the
    # line that the last game left would pass for this one's, and the signal meant for this game could reach that shell
    # instead, which may note it and then forget it, leaving the game running.
    : >"$scratch/log"
    "$@" 2>"$scratch/log" &
    game=$!
    until_in "$scratch/log" "Game Services successfuly initialized."
}

stop_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game did not exit in good order"
    game=
    ! grep -E ' (warning|error) ' "$scratch/log" || fail "the game logged a warning"
}
