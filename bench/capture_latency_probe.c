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
 *
 * The key goes through the XTEST extension (the library is opened at run time, so no development
 * package is needed); the clock starts just before the press is sent. A file counts once it is
 * complete: closed after writing, or renamed into place (names starting with "." are temporary
 * files and are ignored). "Painted" means that two rows of the new window, near its top and its
 * bottom, differ in most pixels from what the screen showed there before the key press; the
 * probe looks every 0.5 ms. */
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

static int ignoreErrors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

/* Waits for the next MapNotify of a top-level window; None on timeout. */
static Window nextMapped(Display* d, double deadline) {
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(d)) return e.xmap.window;
        }
        struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
        const double left = deadline - nowMs();
        if (left <= 0) return None;
        poll(&p, 1, (int)left + 1);
    }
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
    XImage* before = XGetImage(d, root, 0, 0, (unsigned)sw, (unsigned)sh, AllPlanes, ZPixmap);
    if (!before) die("cannot read the screen");
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const double t0 = pressKey(d, fake, code);
    const double deadline = t0 + kTimeoutMs;
    Window client = None;
    double tMap = 0;
    while (client == None) {
        const Window frame = nextMapped(d, deadline);
        if (frame == None) die("no window was mapped");
        tMap = nowMs();
        /* The manager may set WM_STATE a moment after mapping its frame. */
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

int main(int argc, char** argv) {
    if (argc == 4 && !strcmp(argv[1], "file")) return modeFile(argv[2], argv[3]);
    if (argc == 3 && !strcmp(argv[1], "paint")) return modePaint(argv[2]);
    if (argc == 3 && !strcmp(argv[1], "held")) return modeHeld(argv[2]);
    if (argc == 4 && !strcmp(argv[1], "close")) return modeClose(argv[2], argv[3]);
    if (argc >= 5 && !strcmp(argv[1], "run") && !strcmp(argv[3], "--")) return modeRun(argv[2], argv + 4);
    fprintf(stderr,
            "usage: capture_latency_probe file KEYSYM DIR | paint KEYSYM | held KEYSYM | close KEYSYM WINDOW | run DIR -- CMD ARGS...\n");
    return 2;
}
