/* giflib as a peer in the GIF benchmarks:
 *   gif_giflib_harness encode IN.ppm OUT.gif   median-cut GifQuantizeBuffer + EGif encoding in memory
 *   gif_giflib_harness decode IN.gif           DGifSlurp from memory
 * Prints one line "ms <milliseconds>" for the second run of the timed part (the first warms up). */
#include <gif_lib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

typedef struct {
    unsigned char* data;
    size_t size, cap, pos;
} Buffer;

static int write_buffer(GifFileType* gif, const GifByteType* data, int n) {
    Buffer* b = gif->UserData;
    if (b->size + (size_t)n > b->cap) {
        b->cap = (b->size + (size_t)n) * 2;
        b->data = realloc(b->data, b->cap);
    }
    memcpy(b->data + b->size, data, (size_t)n);
    b->size += (size_t)n;
    return n;
}

static int read_buffer(GifFileType* gif, GifByteType* data, int n) {
    Buffer* b = gif->UserData;
    size_t take = b->size - b->pos < (size_t)n ? b->size - b->pos : (size_t)n;
    memcpy(data, b->data + b->pos, take);
    b->pos += take;
    return (int)take;
}

static int encode(const char* in, const char* out) {
    FILE* f = fopen(in, "rb");
    int w, h, max;
    if (!f || fscanf(f, "P6 %d %d %d", &w, &h, &max) != 3) return 1;
    fgetc(f);
    size_t n = (size_t)w * (size_t)h;
    unsigned char* rgb = malloc(n * 3);
    if (fread(rgb, 3, n, f) != n) return 1;
    fclose(f);
    unsigned char *r = malloc(n), *g = malloc(n), *b = malloc(n), *pixels = malloc(n);
    for (size_t i = 0; i < n; ++i) {
        r[i] = rgb[3 * i];
        g[i] = rgb[3 * i + 1];
        b[i] = rgb[3 * i + 2];
    }
    Buffer buffer = {0};
    double ms = 0;
    for (int run = 0; run < 2; ++run) {
        buffer.size = 0;
        double t = now_ms();
        int colours = 256;
        GifColorType map[256];
        if (GifQuantizeBuffer((unsigned)w, (unsigned)h, &colours, r, g, b, pixels, map) != GIF_OK) return 1;
        int error = 0;
        GifFileType* gif = EGifOpen(&buffer, write_buffer, &error);
        ColorMapObject* cmap = GifMakeMapObject(256, map);
        EGifPutScreenDesc(gif, w, h, 8, 0, cmap);
        EGifPutImageDesc(gif, 0, 0, w, h, false, NULL);
        for (int y = 0; y < h; ++y) EGifPutLine(gif, pixels + (size_t)y * (size_t)w, w);
        EGifCloseFile(gif, &error);
        ms = now_ms() - t;
        GifFreeMapObject(cmap);
    }
    printf("ms %.3f\n", ms);
    f = fopen(out, "wb");
    fwrite(buffer.data, 1, buffer.size, f);
    fclose(f);
    return 0;
}

static int decode(const char* in) {
    FILE* f = fopen(in, "rb");
    if (!f) return 1;
    Buffer buffer = {0};
    fseek(f, 0, SEEK_END);
    buffer.size = (size_t)ftell(f);
    fseek(f, 0, SEEK_SET);
    buffer.data = malloc(buffer.size);
    if (fread(buffer.data, 1, buffer.size, f) != buffer.size) return 1;
    fclose(f);
    double ms = 0;
    for (int run = 0; run < 2; ++run) {
        buffer.pos = 0;
        double t = now_ms();
        int error = 0;
        GifFileType* gif = DGifOpen(&buffer, read_buffer, &error);
        if (!gif || DGifSlurp(gif) != GIF_OK) return 1;
        ms = now_ms() - t;
        DGifCloseFile(gif, &error);
    }
    printf("ms %.3f\n", ms);
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 4 && strcmp(argv[1], "encode") == 0) return encode(argv[2], argv[3]);
    if (argc == 3 && strcmp(argv[1], "decode") == 0) return decode(argv[2]);
    fprintf(stderr, "usage: %s encode IN.ppm OUT.gif | decode IN.gif\n", argv[0]);
    return 2;
}
