/*
 * Builds the script line that asks for a frame's picture, then reads that PNG back for pixel
 * checks. Both sides take the path from ScreenshotFile, so they meet on one file. Check Loaded()
 * first: a failed load leaves the surface null, and the pixel methods dereference it without a
 * test.
 */
#include "Screenshot.h"

#include <SDL_image.h>

#include <algorithm>

namespace {

std::string ScreenshotFile(const TempFolder& folder, int frame) {
    return (folder.Path() / (std::to_string(frame) + ".png")).string();
}

}  // namespace

BoardLayout BoardLayout::Of(const nlohmann::json& line) {
    return {line.at("board"), line.at("cell0")[0], line.at("cell0")[1], line.at("step")[0],
            line.at("step")[1]};
}

std::string ShootAt(const TempFolder& folder, int frame) {
    return "frame " + std::to_string(frame) + " screenshot " + ScreenshotFile(folder, frame) + "\n";
}

Screenshot::Screenshot(const TempFolder& folder, int frame) {
    SDL_Surface* loaded = IMG_Load(ScreenshotFile(folder, frame).c_str());
    if (loaded != nullptr) {
        // RGBA32 fixes the byte order in memory as R, G, B, A on any endianness, which At relies
        // on.
        surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }
}

Screenshot::Rgba Screenshot::At(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    const uint8_t* pixel = row + x * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool Screenshot::IsRed(int x, int y) const {
    const Rgba pixel = At(x, y);
    return pixel.r > 200 && pixel.g < 60 && pixel.b < 60;
}

int Screenshot::DifferencesIn(const Screenshot& other, int x0, int y0, int x1, int y1) const {
    int differ = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgba a = At(x, y), b = other.At(x, y);
            differ += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
    }
    return differ;
}

int Screenshot::DifferencesInCell(const Screenshot& other, const BoardLayout& board, int row,
                                  int col) const {
    // With a negative dy, row - 0.5 lies lower on the screen than row + 0.5. Unsorted edges would
    // make the loop in DifferencesIn run zero times and report no difference.
    const int top = std::min(board.Y(row - 0.5f), board.Y(row + 0.5f));
    const int bottom = std::max(board.Y(row - 0.5f), board.Y(row + 0.5f));
    return DifferencesIn(other, board.X(col - 0.5f), top, board.X(col + 0.5f), bottom);
}
