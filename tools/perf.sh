#!/usr/bin/env bash
# Speed and memory figures of the real game: start-up, frame times while a word is traced, the processor
# taken by a still screen and resident memory headless. The window figures need a display: an Xvfb is
# started when none is given (PERF_DISPLAY picks it), drawing through software OpenGL.
# Prints figures only; nothing here passes or fails on a timing.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=${PERF_BUILD:-build/release}
GAME=$BUILD/zandrel
ROBOT=$BUILD/autoplay
BENCH=$BUILD/benchmarks/platform_bench
RUNS=${PERF_RUNS:-5}
HISTORY_LEVELS=${PERF_HISTORY_LEVELS:-1000}
WORK=$(mktemp -d /tmp/zandrel-perf.XXXXXX)
XVFB_PID=
GAME_PID=
cleanup() {
    [[ -n $GAME_PID ]] && kill "$GAME_PID" 2>/dev/null
    [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
for tool in "$GAME" "$ROBOT"; do
    [[ -x $tool ]] || { echo "perf: $tool is not built" >&2; exit 1; }
done
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LIBGL_ALWAYS_SOFTWARE=1

# --- Headless memory: the robot's own peak, five levels per language. -----------------------------
memory() {
    for language in pl en; do
        local dir=$WORK/mem-$language
        local line
        line=$(SDL_VIDEODRIVER=dummy "$ROBOT" --data-dir "$dir" --language "$language" --levels 5 2>/dev/null |
            tail -1)
        local peak=${line##*\"rssPeakKb\": }
        peak=${peak%%,*}
        printf 'headless resident peak, %s, 5 levels: %s MB\n' "$language" "$(awk "BEGIN{printf \"%.1f\", $peak/1024}")"
    done
}

# --- A preloaded recorder of presented frames: when the loop woke, when the frame was handed over and
# when that returned, and, while the probe file exists, three rows of the picture to tell screens apart.
build_recorder() {
    cat >"$WORK/recorder.c" <<'EOF'
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>
static FILE* out;
static double wake;
static const char* probe;
static double Now(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}
__attribute__((constructor)) static void Open(void) {
    const char* path = getenv("PERF_RECORD");
    out = fopen(path ? path : "/dev/null", "w");
    probe = getenv("PERF_PROBE_FILE");
    fprintf(out, "load %.6f\n", Now());
    fflush(out);
}
int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    static int (*real)(SDL_Event*, int);
    if (!real) real = (int (*)(SDL_Event*, int))dlsym(RTLD_NEXT, "SDL_WaitEventTimeout");
    int r = real(event, timeout);
    wake = Now();
    return r;
}
void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*);
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    double start = Now();
    char sample[3 * 16 * 7 + 1] = "";
    if (probe && access(probe, F_OK) == 0) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        char* at = sample;
        for (int row = 1; row <= 3 && w > 0; ++row) {
            static unsigned line[8192];
            SDL_Rect r = {0, h * row / 4, w < 8192 ? w : 8192, 1};
            if (SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGB888, line, r.w * 4) != 0) break;
            for (int i = 0; i < 16; ++i) at += sprintf(at, "%06x,", line[r.w * (2 * i + 1) / 32] & 0xffffff);
        }
    }
    real(renderer);
    fprintf(out, "present %.6f %.6f %.6f %s\n", wake, start, Now(), sample[0] ? sample : "-");
    fflush(out);
}
EOF
    cc -O2 -shared -fPIC -o "$WORK/recorder.so" "$WORK/recorder.c" $(sdl2-config --cflags) -ldl
}

# --- A display: the one given, else a private Xvfb. ------------------------------------------------
start_display() {
    if [[ -n ${PERF_DISPLAY:-} ]]; then
        export DISPLAY=$PERF_DISPLAY
        return
    fi
    command -v Xvfb >/dev/null || { echo "perf: no Xvfb, window figures skipped"; return 1; }
    local n=90
    while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "perf: Xvfb did not start" >&2
    return 1
}

# --- First frame against a bare window, from the platform benchmarks, on the same display. ---------
first_frame() {
    [[ -x $BENCH ]] || { echo "perf: $BENCH is not built"; return; }
    "$BENCH" --benchmark_filter='FirstFrame' --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
runs = {b["name"].split("/")[0]: b["real_time"] for b in json.load(sys.stdin)["benchmarks"]
        if b.get("run_type") == "iteration" and "error_occurred" not in b}
if len(runs) < 2:
    print("first frame: not measured (no display)")
else:
    bare, game = runs["BM_FirstFrameBareWindow"], runs["BM_FirstFrameGameWindow"]
    print(f"first frame: bare SDL window {bare:.1f} ms, game window {game:.1f} ms, ratio {game / bare:.2f}")
'
}

# --- The window: start-up and level start with and without history, frames while a word is traced on
# the largest board, and a still screen's processor share, all measured by a driver on the recorder. --
write_driver() {
    cat >"$WORK/window.py" <<'PYEOF'
import json, os, shutil, signal, subprocess, sys, time, statistics

game, work, runs, fresh_maker, history, trace, paths = sys.argv[1:8]
runs = int(runs)
recorder = os.path.join(work, "recorder.so")
ticks = os.sysconf("SC_CLK_TCK")
serial = [0]


def copy_of(folder):
    serial[0] += 1
    target = os.path.join(work, f"run{serial[0]}")
    shutil.copytree(folder, target)
    return target


def launch(data, probing):
    serial[0] += 1
    record = os.path.join(work, f"frames{serial[0]}.txt")
    probe = record + ".probe"
    if probing:
        open(probe, "w").close()
    env = dict(os.environ, LD_PRELOAD=recorder, PERF_RECORD=record, PERF_PROBE_FILE=probe)
    start = time.monotonic()
    proc = subprocess.Popen([game, "--data-dir", data, "--size", "540x960"], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return proc, start, record


def frames(record):
    out = []
    try:
        with open(record) as f:
            for line in f:
                p = line.split()
                if len(p) == 5 and p[0] == "present":
                    sample = None if p[4] == "-" else [int(x, 16) for x in p[4].strip(",").split(",")]
                    out.append((float(p[1]), float(p[2]), float(p[3]), sample))
    except FileNotFoundError:
        pass
    return out


def changed(a, b):
    return sum(1 for x, y in zip(a, b)
               if sum(abs(((x >> s) & 255) - ((y >> s) & 255)) for s in (0, 8, 16)) > 60)


# The first frame whose sampled rows differ from the reference's in a quarter of the points.
def first_change(record, reference, after, limit):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        for f in frames(record):
            if f[1] > after and f[3] and changed(reference, f[3]) >= len(reference) // 4:
                return f
        time.sleep(0.05)
    return None


def stop(proc):
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks


def idle_share(pid, seconds=20):
    before, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - before) / (time.monotonic() - t0)


def window_id(proc):
    for _ in range(100):
        out = subprocess.run(["xdotool", "search", "--pid", str(proc.pid), "--name", "Zandrel"],
                             capture_output=True, text=True).stdout.split()
        if out:
            return out[-1]
        time.sleep(0.05)
    return None


def tap(wid, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", wid, str(x), str(y), "mousedown", "1", "sleep", "0.05",
                    "mouseup", "1"], check=False)


def trace_word(wid, points, step_seconds=1 / 60, steps=6):
    cmd = ["xdotool", "mousemove", "--window", wid, str(points[0][0]), str(points[0][1]), "mousedown", "1"]
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        for i in range(1, steps + 1):
            cmd += ["sleep", f"{step_seconds:.4f}", "mousemove", "--window", wid,
                    str(round(ax + (bx - ax) * i / steps)), str(round(ay + (by - ay) * i / steps))]
    cmd += ["sleep", "0.05", "mouseup", "1"]
    subprocess.run(cmd, check=False)


# The day's reward popup and a tutorial hint may stand over the main screen on arrival.
def close_hints(wid):
    for spot in popup_closes:
        tap(wid, *spot)
        time.sleep(1)
    tap(wid, *bare_spot)
    time.sleep(1.5)


def ms(values):
    return f"median {statistics.median(values) * 1000:.0f} ms, best {min(values) * 1000:.0f} ms"


# Start-up: process start to the first frame, and to the first frame of the screen after the title.
def start_up(label, folder):
    first, playable = [], []
    for _ in range(runs):
        data = copy_of(folder) if folder else os.path.join(work, f"fresh{serial[0]}")
        os.makedirs(data, exist_ok=True)
        proc, start, record = launch(data, True)
        seen = None
        deadline = time.monotonic() + 10
        while not seen and time.monotonic() < deadline:
            shown = frames(record)
            if shown and shown[0][3]:
                seen = first_change(record, shown[0][3], shown[0][1], 8)
            time.sleep(0.05)
        shown = frames(record)
        stop(proc)
        if shown and seen:
            first.append(shown[0][2] - start)
            playable.append(seen[2] - start)
    if playable:
        print(f"start-up, {label}: first frame {ms(first)}; playable {ms(playable)} (of {len(playable)} runs)")
    else:
        print(f"start-up, {label}: the screen after the title was not seen")


# From the main screen: a still main screen, the tap on play to the board's first frame, a still board.
def level_start_and_idle(folder, play):
    proc, start, record = launch(copy_of(folder), True)
    wid = window_id(proc)
    time.sleep(4)
    shown = frames(record)
    if not wid or not shown:
        print("level start: no window")
        stop(proc)
        return
    close_hints(wid)
    main_idle = idle_share(proc.pid)
    reference = frames(record)[-1][3]
    tapped = time.monotonic()
    tap(wid, *play)
    seen = first_change(record, reference, tapped, 5)
    if seen:
        print(f"level start with history: tap to the board's first frame {(seen[2] - tapped) * 1000:.0f} ms")
    else:
        print("level start with history: the board was not seen")
    os.remove(record + ".probe")
    time.sleep(2.5)
    tap(wid, *popup_closes[0])
    time.sleep(4)
    game_idle = idle_share(proc.pid)
    stop(proc)
    print(f"still screen, processor share over 20 s: main screen {main_idle:.1f}%, game screen {game_idle:.1f}%")


# Words traced on the board, one after another while the last one's letters still fly.
def tracing(folder, board):
    words = [w for w in board.get("words", []) if len(w) >= 2]
    if not words:
        print("tracing: no board paths")
        return
    proc, start, record = launch(copy_of(folder), False)
    wid = window_id(proc)
    time.sleep(3)
    close_hints(wid)
    tap(wid, *play_button)
    time.sleep(2.5)
    tap(wid, *popup_closes[0])
    time.sleep(1.5)
    began = time.monotonic()
    for points in words[:6]:
        trace_word(wid, points)
        time.sleep(0.25)
    ended = time.monotonic()
    time.sleep(0.5)
    stop(proc)
    shown = [f for f in frames(record) if began <= f[2] <= ended]
    if len(shown) < 2:
        print("tracing: no frames")
        return
    # Between words the screen stands still and nothing is presented: a long gap before a frame that
    # took little time itself is such a pause, not a slow frame, and is left out of the moving time.
    pairs = list(zip(shown, shown[1:]))
    still = [(a, b) for a, b in pairs if b[2] - a[2] > 2 / 60 and b[2] - b[0] < (b[2] - a[2]) / 2]
    moving = [b[2] - a[2] for a, b in pairs if (a, b) not in still]
    busy = sorted(f[2] - f[0] for f in shown)
    work_times = sorted(f[1] - f[0] for f in shown)
    present_times = sorted(f[2] - f[1] for f in shown)
    moving.sort()
    pct = lambda v, q: v[min(len(v) - 1, int(q * len(v)))] * 1000
    print(f"tracing {len(words[:6])} words on the {board['side']}x{board['side']} board: "
          f"{len(moving) / sum(moving):.1f} frames/s while it moves ({len(shown) / (ended - began):.1f} counting "
          f"{len(still)} still pauses); frame gap median {pct(moving, .5):.1f} ms, p95 {pct(moving, .95):.1f} ms, "
          f"max {moving[-1] * 1000:.1f} ms; a frame from waking to presented median {pct(busy, .5):.1f} ms, "
          f"p95 {pct(busy, .95):.1f} ms, {sum(1 for b in busy if b > 1 / 60)} of {len(busy)} over 16.7 ms; "
          f"engine frame and draw calls median {pct(work_times, .5):.1f} ms; present median "
          f"{pct(present_times, .5):.1f} ms, p95 {pct(present_times, .95):.1f} ms")


board = json.loads(paths) if paths.strip().startswith("{") else {}
if board.get("words"):
    # The words cover the board, so their letters count its tiles.
    board["side"] = round(sum(len(w) for w in board["words"]) ** 0.5)
# The main screen's level button, and a bare spot whose tap closes a tutorial hint left over it.
play_button = tuple(int(v) for v in os.environ.get("PERF_PLAY", "270,600").split(","))
# The close buttons of the popups that may open on arrival: the day's reward, then an offer.
popup_closes = [tuple(int(v) for v in spot.split(","))
                for spot in os.environ.get("PERF_CLOSE", "474,144;464,170").split(";")]
bare_spot = tuple(int(v) for v in os.environ.get("PERF_BARE", "40,520").split(","))
print(f"load average: {open('/proc/loadavg').read().split()[0]}")
start_up("new player", None)
start_up("history", history)
level_start_and_idle(history, play_button)
tracing(trace, board)
PYEOF
}

# The robot's history of played levels is kept beside the build, as playing it takes minutes; a robot
# that stops early is started again on the same folder.
completed() {
    python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["completedBoards"]))' "$1/prog_0.dat" \
        2>/dev/null || echo 0
}
history_folder() {
    local folder=$1 levels=$2 seed
    for seed in 7 8 9; do
        local have
        have=$(completed "$folder")
        ((have >= levels)) && return
        SDL_VIDEODRIVER=dummy "$ROBOT" --data-dir "$folder" --language en --levels $((levels - have)) \
            --seed "$seed" >/dev/null 2>&1
    done
}

memory
build_recorder || { echo "perf: cannot build the frame recorder" >&2; exit 1; }
start_display || exit 0
first_frame
HISTORY=${PERF_HISTORY:-$BUILD/perf-history-$HISTORY_LEVELS}
TRACE=${PERF_TRACE:-$BUILD/perf-history-780}
# Past 760 levels the boards are 10 x 10: that history is traced on, then played on to the full one.
[[ -n ${PERF_TRACE:-} ]] || history_folder "$TRACE" 780
if [[ -z ${PERF_HISTORY:-} ]] && (($(completed "$HISTORY") < HISTORY_LEVELS)); then
    rm -rf "$HISTORY"
    cp -r "$TRACE" "$HISTORY"
    history_folder "$HISTORY" "$HISTORY_LEVELS"
fi
echo "history: $(completed "$HISTORY") completed levels; traced board after $(completed "$TRACE")"
PATHS=$(SDL_VIDEODRIVER=dummy "$ROBOT" --data-dir "$(cp -r "$TRACE" "$WORK/paths" && echo "$WORK/paths")" \
    --board-paths 2>/dev/null | tail -1)
write_driver
python3 "$WORK/window.py" "$GAME" "$WORK" "$RUNS" "" "$HISTORY" "$TRACE" "$PATHS"
