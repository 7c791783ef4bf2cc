/* The floor for a screenshot program: the root window through a shared-memory grab, packed into
 * 24-bit bottom-up rows and written as one BMP file with one write. Nothing else.
 *
 *   capture_latency_floor OUT.bmp */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

static void put16(uint8_t* p, unsigned v) { p[0] = (uint8_t)v, p[1] = (uint8_t)(v >> 8); }
static void put32(uint8_t* p, uint32_t v) { put16(p, v & 0xFFFF), put16(p + 2, v >> 16); }

int main(int argc, char** argv) {
    if (argc != 2) return fprintf(stderr, "usage: capture_latency_floor OUT.bmp\n"), 2;
    Display* d = XOpenDisplay(NULL);
    if (!d || !XShmQueryExtension(d)) return fprintf(stderr, "no display with MIT-SHM\n"), 1;
    const int screen = DefaultScreen(d);
    const int w = DisplayWidth(d, screen), h = DisplayHeight(d, screen);
    XShmSegmentInfo shm;
    XImage* img = XShmCreateImage(d, DefaultVisual(d, screen), (unsigned)DefaultDepth(d, screen), ZPixmap, NULL, &shm,
                                  (unsigned)w, (unsigned)h);
    if (!img || img->bits_per_pixel != 32) return fprintf(stderr, "needs a 32-bit screen\n"), 1;
    shm.shmid = shmget(IPC_PRIVATE, (size_t)img->bytes_per_line * (size_t)h, IPC_CREAT | 0600);
    shm.shmaddr = img->data = shmat(shm.shmid, NULL, 0);
    shm.readOnly = False;
    if (shm.shmid < 0 || shm.shmaddr == (char*)-1 || !XShmAttach(d, &shm)) return fprintf(stderr, "no shared memory\n"), 1;
    XShmGetImage(d, DefaultRootWindow(d), img, 0, 0, AllPlanes);

    const size_t stride = ((size_t)w * 3 + 3) & ~(size_t)3, size = 54 + stride * (size_t)h;
    uint8_t* file = calloc(1, size);
    if (!file) return 1;
    file[0] = 'B', file[1] = 'M';
    put32(file + 2, (uint32_t)size), put32(file + 10, 54), put32(file + 14, 40);
    put32(file + 18, (uint32_t)w), put32(file + 22, (uint32_t)h), put16(file + 26, 1), put16(file + 28, 24);
    put32(file + 34, (uint32_t)(stride * (size_t)h));
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = (const uint8_t*)img->data + (size_t)y * (size_t)img->bytes_per_line;
        uint8_t* dst = file + 54 + (size_t)(h - 1 - y) * stride;
        for (int x = 0; x < w; ++x, src += 4, dst += 3) dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
    }
    const int fd = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || write(fd, file, size) != (ssize_t)size || close(fd) != 0) return perror(argv[1]), 1;

    XShmDetach(d, &shm);
    XCloseDisplay(d);
    shmdt(shm.shmaddr);
    shmctl(shm.shmid, IPC_RMID, NULL);
    return 0;
}
