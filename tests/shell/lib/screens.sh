# Shared by the screenshot tests (sourced, not run): the game under a virtual X display, and
# checks of what stands inside a rectangle of a screenshot.
#   Needs: $probe (the pngprobe program); keeps its count of failures in $fails.

fails=${fails:-0}
fail() { echo "FAIL $*"; fails=$((fails + 1)); }

# run_x SCREEN LOG GAME ARGS...: runs the game under a virtual X display of SCREEN (W x H x depth).
run_x() {
    local screen=$1 log=$2
    shift 2
    # The GL driver is loaded and unloaded by the system libraries, and what it keeps until exit
    # shows up as leaks without names; our own leaks are caught by every headless run.
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" xvfb-run -a -s "-screen 0 $screen" "$@" > "$log" 2>&1
}

# The drawing space the rectangles are given in: the game's virtual pixels (1920 x 1080, or
# 1440 x 1080 in the narrow modes), scaled to the size of the picture.
space="1920 1080"

# region FILE X Y W H: sets R G B (the mean colour), SPREAD (how much the brightness varies),
# EDGES (sharp steps per thousand pixels: lettering, outlines) and LUMA (the mean brightness).
region() {
    # shellcheck disable=SC2086
    read -r R G B SPREAD EDGES < <("$probe" "$1" --space $space "$2" "$3" "$4" "$5") || return 1
    [ -n "$EDGES" ] || return 1
    LUMA=$(((299 * R + 587 * G + 114 * B) / 1000))
}

# value NAME: one of the values region set (r g b spread edges luma), or a number as it is.
value() {
    case $1 in
        r) echo "$R" ;; g) echo "$G" ;; b) echo "$B" ;; spread) echo "$SPREAD" ;; edges) echo "$EDGES" ;;
        luma) echo "$LUMA" ;; *[!0-9-]* | '') return 1 ;; *) echo "$1" ;;
    esac
}

# expect_region WHAT FILE X Y W H TEST...: every TEST holds for the rectangle, or a failure names
# what it is. A TEST is NAME OP NAME-OR-NUMBER: "edges>=40", "luma<=50", "r>b" (gold), "b>r" (teal).
expect_region() {
    local what=$1 file=$2 x=$3 y=$4 w=$5 h=$6
    shift 6
    region "$file" "$x" "$y" "$w" "$h" || { fail "$what: cannot read $file"; return; }
    local t op got want ok
    for t in "$@"; do
        if ! [[ $t =~ ^([a-z]+)(<=|>=|<|>|=)([a-z]+|-?[0-9]+)$ ]] || ! got=$(value "${BASH_REMATCH[1]}") ||
            ! want=$(value "${BASH_REMATCH[3]}"); then
            fail "$what: bad test '$t'"
            continue
        fi
        op=${BASH_REMATCH[2]}
        case $op in
            '<') ok=$((got < want)) ;; '<=') ok=$((got <= want)) ;; '>') ok=$((got > want)) ;;
            '>=') ok=$((got >= want)) ;; '=') ok=$((got == want)) ;;
        esac
        [ "$ok" = 1 ] || fail "$what: not $t ($(basename "$file") at $x,$y ${w}x$h: rgb $R $G $B, spread $SPREAD, edges $EDGES)"
    done
}

# ---------------------------------------------------------------------------------------------
# The screens every front-end run passes, at the drawing space's centre CX (960, or 720 in the
# narrow modes); the game lays them out from the centre and from the top.

# Script lines from the splash pages to the main menu: the splash at frame FRAME and the loading
# screen half way, written to DIR/splash.png and DIR/loading.png.
through_intro() {   # FRAME DIR
    echo "$1 screenshot $2/splash.png"
    echo "$(($1 + 1)) key escape"
    echo "+40 key escape"
    echo "+0 waitfor screen_state = -1"
    echo "+200 screenshot $2/loading.png"
    echo "+0 waitfor screen_state = 0"
}

# The splash: the lantern alight in the middle of a dark page.
expect_splash() {   # FILE CX
    expect_region "splash: the lantern" "$1" $(($2 - 40)) 360 80 130 "luma>=80" "r>b"
    expect_region "splash: the dark page around it" "$1" 40 40 200 200 "luma<=50" "edges<=5"
}

# The loading screen: its line of words over the bar, filled bright at the left, dark at the right.
expect_loading() {   # FILE CX
    expect_region "loading: its line of words" "$1" $(($2 - 280)) 905 560 40 "edges>=60"
    expect_region "loading: the filled start of the bar" "$1" $(($2 - 190)) 985 100 22 "luma>=130" "r>b"
    expect_region "loading: the empty end of the bar" "$1" $(($2 + 100)) 985 90 22 "luma<=100"
}

# The main menu: the gold title, the greeting under it, the play button and the lettering of the
# options button, the night sky clear.
expect_menu() {   # FILE CX
    expect_region "menu: the title" "$1" $(($2 - 280)) 145 560 130 "edges>=30" "r>b"
    expect_region "menu: the greeting" "$1" $(($2 - 160)) 430 320 40 "edges>=10" "luma>=80"
    expect_region "menu: the play button" "$1" $(($2 - 220)) 620 440 90 "edges>=40" "b>r"
    expect_region "menu: the options button's word" "$1" $(($2 - 75)) 780 150 35 "edges>=100" "b>r"
    expect_region "menu: the sky" "$1" $(($2 + 300)) 40 400 200 "edges<=5" "luma<=50"
}

# A popup's parchment panel with its left edge at about X: plain paper just inside, the dimmed
# screen just outside, so the panel stands where it should and no lettering spills past it.
expect_panel_edge() {   # WHAT FILE X Y H
    expect_region "$1: paper inside the panel's edge" "$2" $(($3 + 15)) "$4" 25 "$5" "luma>=130" "spread<=15" "edges<=5"
    expect_region "$1: the dimmed screen outside it" "$2" $(($3 - 80)) "$4" 40 "$5" "luma<=40" "edges<=5"
}
