# What the scripts that play the real programs share, sourced by them. Needs xvfb and xdotool.

# start_display FIFO [SIZE]: starts a virtual display on a free number, by way of a new named pipe, and
# points DISPLAY at it.
start_display() {
    local number
    mkfifo "$1"
    Xvfb -displayfd 1 -noreset -screen 0 "${2:-640x640}x24" >"$1" 2>/dev/null &
    read -r number <"$1"
    export DISPLAY=:$number
    unset WAYLAND_DISPLAY
}

# click WINDOW X,Y: clicks there, in content units from the middle of the window, 320 to its shorter side.
click() {
    local window=$1 x=${2%,*} y=${2#*,} WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    local short=$((WIDTH < HEIGHT ? WIDTH : HEIGHT))
    xdotool mousemove --window "$window" $((WIDTH / 2 + x * short / 320)) $((HEIGHT / 2 + y * short / 320)) click 1
}
