/* The stopwatch of bench/capture-latency: one measurement per call, times in milliseconds on the
 * monotonic clock, printed on one line.
 *
 *   capture_latency_probe file KEYSYM DIR        key press -> a finished picture file in DIR;
 *                                                 returns once the message popup has come and gone
 *   capture_latency_probe paint KEYSYM           key press -> a new top-level window mapped, and
 *                                                 its pixels on the screen
 *   capture_latency_probe run DIR -- CMD ARGS... process start -> its file in DIR, and its exit
 *   capture_latency_probe held KEYSYM            exit 0 when another client holds the key (the
 *                                                 program under test is ready for it)
 *   capture_latency_probe close KEYSYM WINDOW    the key to that window (the one `paint` printed),
 *                                                 then waits until it is unmapped
 *   capture_latency_probe overlay KEYSYM [drag X0 Y0 X1 Y1]  key press -> a new window over the
 *                                                 whole screen mapped, and painted; with a drag
 *                                                 (as `drag` below, sent once it is painted), also
 *                                                 when the program drew the band: it has done its
 *                                                 own first paint and takes input
 *   capture_latency_probe overlay-run -- CMD ARGS...  the same from a program's start
 *   capture_latency_probe drag X0 Y0 X1 Y1        presses the left button at X0,Y0 and moves to X1,Y1
 *                                                 (the button stays down)
 *   capture_latency_probe release DIR            releases the left button -> a finished picture file
 *                                                 in DIR; returns once the message popup has come
 *                                                 and gone
 *
 * The key goes through the XTEST extension (the library is opened at run time, so no development
 * package is needed); the clock starts just before the press is sent. A file counts once it is
 * complete: closed after writing, or renamed into place (names starting with "." are temporary
 * files and are ignored). "Painted" means that two rows of the new window, near its top and its
 * bottom, differ in most pixels from what the screen showed there before the key press; the
 * probe looks every 0.5 ms. An overlay shows the screen as it was, so it is "painted" once the
 * server reports drawing (the Damage extension, on the root window) over nearly all of it after it
 * was mapped. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static const double kTimeoutMs = 15000;

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static void die(const char* what) {
    fprintf(stderr, "capture_latency_probe: %s\n", what);
    exit(1);
}

static Display* openDisplay(void) {
    Display* d = XOpenDisplay(NULL);
    if (!d) die("cannot open the display");
    return d;
}

typedef int (*FakeKeyFn)(Display*, unsigned int, int, unsigned long);

static FakeKeyFn fakeKey(void) {
    void* lib = dlopen("libXtst.so.6", RTLD_NOW);
    FakeKeyFn f = NULL;
    if (lib) *(void**)&f = dlsym(lib, "XTestFakeKeyEvent");  /* POSIX's way to a function pointer */
    if (!f) die("libXtst.so.6 with XTestFakeKeyEvent is not available");
    return f;
}

static unsigned keycodeOf(Display* d, const char* name) {
    KeySym sym = XStringToKeysym(name);
    unsigned code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
    if (!code) die("unknown key");
    return code;
}

/* Presses and releases the key; returns the time just before the press left. */
static double pressKey(Display* d, FakeKeyFn fake, unsigned code) {
    const double t0 = nowMs();
    fake(d, code, True, 0);
    XFlush(d);
    fake(d, code, False, 0);
    XFlush(d);
    return t0;
}

static int watchFolder(const char* dir) {
    int fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (fd < 0 || inotify_add_watch(fd, dir, IN_CLOSE_WRITE | IN_MOVED_TO) < 0) die("cannot watch the folder");
    return fd;
}

/* Reads the pending events; returns 1 and copies the name when one is a complete picture file. */
static int completeFile(int fd, char* name, size_t size) {
    char buf[8192] __attribute__((aligned(__alignof__(struct inotify_event))));
    int found = 0;
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return found;
        for (char* p = buf; p < buf + n;) {
            const struct inotify_event* e = (const struct inotify_event*)p;
            if (e->len && e->name[0] != '.') {
                snprintf(name, size, "%s", e->name);
                found = 1;
            }
            p += sizeof *e + e->len;
        }
    }
}

/* ---- windows --------------------------------------------------------------------------------- */

static int hasWmState(Display* d, Window w) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    if (XGetWindowProperty(d, w, wmState, 0, 0, False, AnyPropertyType, &type, &format, &count, &after, &data) != Success)
        return 0;
    if (data) XFree(data);
    return type != None;
}

/* The application's window inside a window manager's frame (the frame itself without one). */
static Window clientOf(Display* d, Window frame, int depth) {
    if (hasWmState(d, frame)) return frame;
    if (depth == 0) return None;
    Window root, parent, *children = NULL;
    unsigned n = 0;
    Window found = None;
    if (XQueryTree(d, frame, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && found == None; ++i) found = clientOf(d, children[i], depth - 1);
        if (children) XFree(children);
    }
    return found;
}

/* Whether a window manager runs on the screen (it owns the WM_Sn selection). */
static int managed(Display* d) {
    char name[32];
    snprintf(name, sizeof name, "WM_S%d", DefaultScreen(d));
    return XGetSelectionOwner(d, XInternAtom(d, name, False)) != None;
}

static int ignoreErrors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

/* Windows a window manager took from the root into its frames: client[i] now lies in parent[i]. */
typedef struct {
    Window parent[16], client[16];
    int count;
} Reparents;

/* Waits for the next MapNotify of a top-level window; None on timeout. Where the caller passes
 * `reparents`, the reparents seen meanwhile are noted there: the ReparentNotify comes before the
 * frame's MapNotify, so the caller knows the client at once, without waiting for the manager's
 * WM_STATE. */

static Window nextMappedNoting(Display* d, double deadline, Reparents* reparents) {
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(d)) return e.xmap.window;
            if (reparents && e.type == ReparentNotify && e.xreparent.event == DefaultRootWindow(d) &&
                e.xreparent.parent != DefaultRootWindow(d)) {
                const int i = reparents->count < 16 ? reparents->count++ : 15; /* the newest matter */
                reparents->parent[i] = e.xreparent.parent;
                reparents->client[i] = e.xreparent.window;
            }
        }
        struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
        const double left = deadline - nowMs();
        if (left <= 0) return None;
        poll(&p, 1, (int)left + 1);
    }
}

static Window nextMapped(Display* d, double deadline) { return nextMappedNoting(d, deadline, NULL); }

/* The top-level window (a child of the root) that holds w. */
static Window topLevelOf(Display* d, Window w) {
    const Window root = DefaultRootWindow(d);
    for (int depth = 0; depth < 8; ++depth) {
        Window r, parent, *children = NULL;
        unsigned n = 0;
        if (!XQueryTree(d, w, &r, &parent, &children, &n)) return None;
        if (children) XFree(children);
        if (parent == root) return w;
        w = parent;
    }
    return None;
}

/* The client a window manager put into `frame`, from the noted reparents (newest first); None when
 * the frame came without one. A manager may put the client into a window inside its frame. */
static Window reparentedInto(Display* d, const Reparents* reparents, Window frame) {
    for (int i = reparents->count - 1; i >= 0; --i)
        if (reparents->parent[i] == frame) return reparents->client[i];
    for (int i = reparents->count - 1; i >= 0; --i)
        if (topLevelOf(d, reparents->parent[i]) == frame) return reparents->client[i];
    return None;
}

/* Waits for the UnmapNotify of a top-level window; 0 on timeout. */
static int waitUnmapped(Display* d, Window w, double deadline) {
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == UnmapNotify && e.xunmap.window == w) return 1;
        }
        struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
        const double left = deadline - nowMs();
        if (left <= 0) return 0;
        poll(&p, 1, (int)left + 1);
    }
}

/* Fraction of the pixels of row y, x0..x0+w, that differ between the screen now and `before`. */
static double changedFraction(Display* d, XImage* before, int x0, int y, int w) {
    XImage* now = XGetImage(d, DefaultRootWindow(d), x0, y, (unsigned)w, 1, AllPlanes, ZPixmap);
    if (!now) return 0;
    int changed = 0;
    for (int x = 0; x < w; ++x)
        if (XGetPixel(now, x, 0) != XGetPixel(before, x0 + x, y)) ++changed;
    XDestroyImage(now);
    return (double)changed / w;
}

/* After the file, the program shows its message popup for a moment; the next measurement waits
 * until it has gone again so that it never appears in a picture. */
static int modeFile(const char* key, const char* dir) {
    Display* d = openDisplay();
    FakeKeyFn fake = fakeKey();
    const unsigned code = keycodeOf(d, key);
    const int fd = watchFolder(dir);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    char name[512];
    const double t0 = pressKey(d, fake, code);
    for (;;) {
        struct pollfd p = {fd, POLLIN, 0};
        const double left = t0 + kTimeoutMs - nowMs();
        if (left <= 0 || poll(&p, 1, (int)left + 1) < 0) die("no picture file appeared");
        if (completeFile(fd, name, sizeof name)) break;
    }
    printf("%.3f %s\n", nowMs() - t0, name);
    fflush(stdout);
    const Window popup = nextMapped(d, nowMs() + 5000);
    if (popup == None || !waitUnmapped(d, popup, nowMs() + 10000)) die("the message popup did not come and go");
    return 0;
}

static int modePaint(const char* key) {
    Display* d = openDisplay();
    XSetErrorHandler(ignoreErrors);
    FakeKeyFn fake = fakeKey();
    const unsigned code = keycodeOf(d, key);
    const Window root = DefaultRootWindow(d);
    const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
    const int withManager = managed(d);
    XImage* before = XGetImage(d, root, 0, 0, (unsigned)sw, (unsigned)sh, AllPlanes, ZPixmap);
    if (!before) die("cannot read the screen");
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const double t0 = pressKey(d, fake, code);
    const double deadline = t0 + kTimeoutMs;
    Window client = None;
    double tMap = 0;
    Reparents reparents = {.count = 0};
    while (client == None) {
        const Window frame = nextMappedNoting(d, deadline, &reparents);
        if (frame == None) die("no window was mapped");
        tMap = nowMs();
        client = withManager ? reparentedInto(d, &reparents, frame) : frame;
        /* Mapped without a reparent under a manager (one that kept its frame): found by its
         * WM_STATE, which the manager may set a moment after mapping its frame. */
        for (int tries = 0; tries < 200 && client == None; ++tries) {
            client = clientOf(d, frame, 3);
            if (client == None) usleep(100);
        }
    }
    int cx = 0, cy = 0;
    Window child;
    XWindowAttributes a;
    XTranslateCoordinates(d, client, root, 0, 0, &cx, &cy, &child);
    if (!XGetWindowAttributes(d, client, &a)) die("the window went away");
    /* Visible part of the window. */
    const int x0 = cx < 0 ? 0 : cx, x1 = cx + a.width > sw ? sw : cx + a.width;
    const int yTop = cy + 4, yBottom = (cy + a.height > sh ? sh : cy + a.height) - 4;
    if (x1 - x0 < 16 || yBottom <= yTop || yTop < 0) die("the window is not on the screen");
    for (;;) {
        if (changedFraction(d, before, x0, yTop, x1 - x0) > 0.6 && changedFraction(d, before, x0, yBottom, x1 - x0) > 0.6)
            break;
        if (nowMs() > deadline) die("the window was never painted");
        usleep(500);
    }
    printf("%.3f %.3f 0x%lx %dx%d\n", tMap - t0, nowMs() - t0, client, a.width, a.height);
    return 0;
}

/* Gives the window the focus, sends it the key and waits until it is unmapped, so that the next
 * measurement starts from the bare desktop. */
static int modeClose(const char* key, const char* window) {
    Display* d = openDisplay();
    XSetErrorHandler(ignoreErrors);
    FakeKeyFn fake = fakeKey();
    const unsigned code = keycodeOf(d, key);
    const Window w = (Window)strtoul(window, NULL, 0);
    XWindowAttributes a;
    if (!w || !XGetWindowAttributes(d, w, &a)) die("no such window");
    if (a.map_state == IsUnmapped) return 0;
    XSelectInput(d, w, StructureNotifyMask);
    XSetInputFocus(d, w, RevertToPointerRoot, CurrentTime);
    XSync(d, False);
    usleep(50000); /* the toolkit takes in the focus first */
    pressKey(d, fake, code);
    if (!waitUnmapped(d, w, nowMs() + kTimeoutMs)) die("the window stayed");
    return 0;
}

static int grabRefused = 0;

static int noteRefusal(Display* d, XErrorEvent* e) {
    (void)d;
    if (e->error_code == BadAccess) grabRefused = 1;
    return 0;
}

/* Tries to grab the key on the root window without modifiers: another client's grab refuses. */
static int modeHeld(const char* key) {
    Display* d = openDisplay();
    const unsigned code = keycodeOf(d, key);
    XSetErrorHandler(noteRefusal);
    XGrabKey(d, (int)code, 0, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync);
    XSync(d, False);
    if (!grabRefused) XUngrabKey(d, (int)code, 0, DefaultRootWindow(d));
    XSync(d, False);
    return grabRefused ? 0 : 1;
}

/* ---- other programs -------------------------------------------------------------------------- */

static int modeRun(const char* dir, char** argv) {
    const int fd = watchFolder(dir);
    char name[512];
    double tFile = -1;
    const double t0 = nowMs();
    const pid_t pid = fork();
    if (pid < 0) die("cannot start the program");
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        execvp(argv[0], argv);
        _exit(127);
    }
    const int pidfd = (int)syscall(SYS_pidfd_open, pid, 0);
    if (pidfd < 0) die("pidfd_open failed");
    int status = 0;
    for (;;) {
        struct pollfd p[2] = {{fd, POLLIN, 0}, {pidfd, POLLIN, 0}};
        if (poll(p, 2, (int)kTimeoutMs) <= 0) {
            kill(pid, SIGKILL);
            die("the program did not end");
        }
        const double t = nowMs();
        if (p[0].revents && completeFile(fd, name, sizeof name)) tFile = t;
        if (p[1].revents) {
            waitpid(pid, &status, 0);
            if (completeFile(fd, name, sizeof name)) tFile = t;
            const double tExit = nowMs();
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) die("the program failed");
            if (tFile < 0) die("the program wrote no file");
            printf("%.3f %.3f %s\n", tFile - t0, tExit - t0, name);
            return 0;
        }
    }
}

/* ---- overlays over the whole screen ------------------------------------------------------------ */

/* The Damage extension, opened at run time like XTEST. */
typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display* display;
    Drawable drawable;
    XID damage;
    int level;
    Bool more;
    Time timestamp;
    XRectangle area;
    XRectangle geometry;
} DamageNotify;

static int damageEvent = -1;

static void watchDamage(Display* d) {
    void* lib = dlopen("libXdamage.so.1", RTLD_NOW);
    Bool (*query)(Display*, int*, int*) = NULL;
    XID (*create)(Display*, Drawable, int) = NULL;
    if (lib) {
        *(void**)&query = dlsym(lib, "XDamageQueryExtension");
        *(void**)&create = dlsym(lib, "XDamageCreate");
    }
    int errorBase = 0;
    if (!query || !create || !query(d, &damageEvent, &errorBase)) die("the Damage extension is not available");
    create(d, DefaultRootWindow(d), 0 /* every drawn rectangle */);
}

/* The next rectangle the server reports drawn on the screen (into `e`); dies with `what` at the
 * deadline. */
static const DamageNotify* nextDamage(Display* d, XEvent* e, double deadline, const char* what) {
    for (;;) {
        while (XPending(d)) {
            XNextEvent(d, e);
            if (e->type == damageEvent) return (const DamageNotify*)e;
        }
        struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
        const double left = deadline - nowMs();
        if (left <= 0) die(what);
        poll(&p, 1, (int)left + 1);
    }
}

/* After a window over the whole screen is mapped: the time once 95 % of the screen has been drawn
 * (cells of 8 x 8 pixels). */
static double waitCovered(Display* d, double deadline) {
    const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
    const int cw = (sw + 7) / 8, ch = (sh + 7) / 8;
    unsigned char* cells = calloc((size_t)cw * (size_t)ch, 1);
    long covered = 0;
    const long needed = (long)cw * ch * 95 / 100;
    for (;;) {
        XEvent e;
        const DamageNotify* n = nextDamage(d, &e, deadline, "the overlay was never painted");
        const int x0 = n->area.x / 8, y0 = n->area.y / 8;
        const int x1 = (n->area.x + n->area.width + 7) / 8, y1 = (n->area.y + n->area.height + 7) / 8;
        for (int y = y0 < 0 ? 0 : y0; y < y1 && y < ch; ++y)
            for (int x = x0 < 0 ? 0 : x0; x < x1 && x < cw; ++x)
                if (!cells[(size_t)y * (size_t)cw + (size_t)x]) {
                    cells[(size_t)y * (size_t)cw + (size_t)x] = 1;
                    ++covered;
                }
        if (covered >= needed) {
            free(cells);
            return nowMs();
        }
    }
}

typedef int (*FakeButtonFn)(Display*, unsigned int, int, unsigned long);
typedef int (*FakeMotionFn)(Display*, int, int, int, unsigned long);

static void* xtest(const char* name) {
    void* lib = dlopen("libXtst.so.6", RTLD_NOW);
    void* f = lib ? dlsym(lib, name) : NULL;
    if (!f) die("libXtst.so.6 is not available");
    return f;
}

/* Presses the left button at (x0, y0) and moves to (x1, y1) in eight steps; the button stays down. */
static void fakeDrag(Display* d, int x0, int y0, int x1, int y1) {
    FakeButtonFn button;
    FakeMotionFn motion;
    *(void**)&button = xtest("XTestFakeButtonEvent");
    *(void**)&motion = xtest("XTestFakeMotionEvent");
    motion(d, -1, x0, y0, 0);
    button(d, 1, True, 0);
    for (int i = 1; i <= 8; ++i) motion(d, -1, x0 + (x1 - x0) * i / 8, y0 + (y1 - y0) * i / 8, 0);
    XFlush(d);
}

/* After a drag on an overlay already painted: the time the program first draws less than a
 * quarter of the screen (the band or its label; the overlay's own first paint is the whole
 * screen), i.e. once it has done that paint and taken the drag. */
static double waitBand(Display* d, double deadline) {
    const long quarter = (long)DisplayWidth(d, DefaultScreen(d)) * DisplayHeight(d, DefaultScreen(d)) / 4;
    for (;;) {
        XEvent e;
        const DamageNotify* n = nextDamage(d, &e, deadline, "the overlay never drew the band");
        if ((long)n->area.width * n->area.height < quarter) return nowMs();
    }
}

/* The next window mapped over the whole screen, and when it was painted (and, with a drag, when the
 * band was drawn); t0 is the start. */
static int overlayTimes(Display* d, double t0, const int* drag) {
    const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
    const double deadline = t0 + kTimeoutMs;
    for (;;) {
        const Window w = nextMapped(d, deadline);
        if (w == None) die("no overlay was mapped");
        const double tMap = nowMs();
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, w, &a) || a.width < sw || a.height < sh) continue;
        const double tPaint = waitCovered(d, deadline);
        printf("%.3f %.3f 0x%lx", tMap - t0, tPaint - t0, w);
        if (drag) {
            fakeDrag(d, drag[0], drag[1], drag[2], drag[3]);
            printf(" %.3f", waitBand(d, deadline) - t0);
        }
        printf("\n");
        return 0;
    }
}

static Display* overlayDisplay(void) {
    Display* d = openDisplay();
    XSetErrorHandler(ignoreErrors);
    watchDamage(d);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    return d;
}

static int modeOverlay(const char* key, char** drag) {
    Display* d = overlayDisplay();
    FakeKeyFn fake = fakeKey();
    int points[4];
    for (int i = 0; drag && i < 4; ++i) points[i] = atoi(drag[i]);
    return overlayTimes(d, pressKey(d, fake, keycodeOf(d, key)), drag ? points : NULL);
}

static int modeOverlayRun(char** argv) {
    Display* d = overlayDisplay();
    const double t0 = nowMs();
    const pid_t pid = fork();
    if (pid < 0) die("cannot start the program");
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        execvp(argv[0], argv);
        _exit(127);
    }
    return overlayTimes(d, t0, NULL);
}

static int modeDrag(int x0, int y0, int x1, int y1) {
    Display* d = openDisplay();
    fakeDrag(d, x0, y0, x1, y1);
    XSync(d, False);
    return 0;
}

static int modeRelease(const char* dir) {
    Display* d = openDisplay();
    FakeButtonFn button;
    *(void**)&button = xtest("XTestFakeButtonEvent");
    const int fd = watchFolder(dir);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    char name[512];
    const double t0 = nowMs();
    button(d, 1, False, 0);
    XFlush(d);
    for (;;) {
        struct pollfd p = {fd, POLLIN, 0};
        const double left = t0 + kTimeoutMs - nowMs();
        if (left <= 0 || poll(&p, 1, (int)left + 1) < 0) die("no picture file appeared");
        if (completeFile(fd, name, sizeof name)) break;
    }
    printf("%.3f %s\n", nowMs() - t0, name);
    fflush(stdout);
    /* The overlay goes first; the popup comes after the file. */
    for (;;) {
        const Window popup = nextMapped(d, nowMs() + 5000);
        if (popup == None) die("the message popup did not come");
        XWindowAttributes a;
        if (XGetWindowAttributes(d, popup, &a) && a.width < DisplayWidth(d, DefaultScreen(d))) {
            if (!waitUnmapped(d, popup, nowMs() + 10000)) die("the message popup did not go");
            return 0;
        }
    }
}

int main(int argc, char** argv) {
    if (argc == 4 && !strcmp(argv[1], "file")) return modeFile(argv[2], argv[3]);
    if (argc == 3 && !strcmp(argv[1], "paint")) return modePaint(argv[2]);
    if (argc == 3 && !strcmp(argv[1], "held")) return modeHeld(argv[2]);
    if (argc == 4 && !strcmp(argv[1], "close")) return modeClose(argv[2], argv[3]);
    if (argc >= 5 && !strcmp(argv[1], "run") && !strcmp(argv[3], "--")) return modeRun(argv[2], argv + 4);
    if (argc == 3 && !strcmp(argv[1], "overlay")) return modeOverlay(argv[2], NULL);
    if (argc == 8 && !strcmp(argv[1], "overlay") && !strcmp(argv[3], "drag")) return modeOverlay(argv[2], argv + 4);
    if (argc >= 4 && !strcmp(argv[1], "overlay-run") && !strcmp(argv[2], "--")) return modeOverlayRun(argv + 3);
    if (argc == 6 && !strcmp(argv[1], "drag"))
        return modeDrag(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
    if (argc == 3 && !strcmp(argv[1], "release")) return modeRelease(argv[2]);
    fprintf(
        stderr,
        "usage: capture_latency_probe file KEYSYM DIR | paint KEYSYM | held KEYSYM | close KEYSYM WINDOW | run DIR -- CMD ARGS...\n"
        "       | overlay KEYSYM [drag X0 Y0 X1 Y1] | overlay-run -- CMD ARGS... | drag X0 Y0 X1 Y1 | release DIR\n");
    return 2;
}
