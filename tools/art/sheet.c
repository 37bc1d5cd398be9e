/* Contact sheet: rasterises sprites through the same SVG loader the game uses, side by side on the
 * game's teal, so art that this loader draws wrongly shows up before it reaches a screen.
 * Build: cc -O2 -o sheet sheet.c $(pkg-config --cflags --libs sdl2 SDL2_image)
 * Use:   sheet OUT.png CELL COLUMNS FILE...   (SVG or PNG; each fitted into a CELL x CELL square) */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int HasSuffix(const char* s, const char* suffix) {
    size_t n = strlen(s), m = strlen(suffix);
    return n >= m && strcmp(s + n - m, suffix) == 0;
}

static SDL_Surface* Load(const char* file, int cell) {
    if (!HasSuffix(file, ".svg")) return IMG_Load(file);
    SDL_RWops* rw = SDL_RWFromFile(file, "rb");
    if (!rw) return NULL;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, cell, cell);
    SDL_RWclose(rw);
    return s;
}

int main(int argc, char** argv) {
    if (argc < 5) {
        fprintf(stderr, "usage: sheet OUT.png CELL COLUMNS FILE...\n");
        return 2;
    }
    const int cell = atoi(argv[2]), columns = atoi(argv[3]), count = argc - 4, pad = 6;
    if (cell <= 0 || columns <= 0) return 2;
    const int rows = (count + columns - 1) / columns, step = cell + 2 * pad;
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, columns * step, rows * step, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, NULL, SDL_MapRGB(sheet->format, 0x0b, 0x70, 0x78));
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const int x = (i % columns) * step, y = (i / columns) * step;
        SDL_Rect back = {x + 2, y + 2, step - 4, step - 4};
        SDL_FillRect(sheet, &back, SDL_MapRGB(sheet->format, 0x12, 0xa5, 0xb0));
        SDL_Surface* s = Load(argv[4 + i], cell);
        if (!s) {
            fprintf(stderr, "cannot load %s: %s\n", argv[4 + i], IMG_GetError());
            SDL_FillRect(sheet, &back, SDL_MapRGB(sheet->format, 0xff, 0x00, 0xff));
            ++failed;
            continue;
        }
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_Rect at = {x + pad + (cell - s->w) / 2, y + pad + (cell - s->h) / 2, s->w, s->h};
        SDL_BlitSurface(s, NULL, sheet, &at);
        SDL_FreeSurface(s);
    }
    if (IMG_SavePNG(sheet, argv[1]) != 0) {
        fprintf(stderr, "cannot save %s\n", argv[1]);
        return 1;
    }
    SDL_FreeSurface(sheet);
    return failed ? 1 : 0;
}
