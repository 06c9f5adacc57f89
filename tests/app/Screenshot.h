// Screenshots of a headless run (`frame N screenshot FILE`) read back for end-to-end tests,
// and where the traced board's cells lie on them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "TempFolder.h"

/// A traced board and where its cells are drawn.
struct BoardLayout {
    nlohmann::json board;
    float x0, y0, dx, dy;

    /// From a "board" line of the trace.
    static BoardLayout Of(const nlohmann::json& line);
    /// The window pixel of a point of cell (row, col), in cell units from its centre.
    int X(float col) const { return static_cast<int>(x0 + col * dx); }
    int Y(float row) const { return static_cast<int>(y0 + row * dy); }
};

/// A script line taking a screenshot at `frame` into the folder, named after the frame.
std::string ShootAt(const TempFolder& folder, int frame);

/// The screenshot ShootAt took at a frame, read back as 8-bit RGBA.
class Screenshot {
  public:
    Screenshot(const TempFolder& folder, int frame);
    bool Loaded() const { return surface != nullptr; }
    int Width() const { return surface->w; }
    int Height() const { return surface->h; }

    struct Rgba {
        uint8_t r, g, b, a;
    };
    Rgba At(int x, int y) const;
    bool IsRed(int x, int y) const;
    /// Pixels of the rectangle [x0, x1) x [y0, y1) whose colour differs from `other`'s.
    int DifferencesIn(const Screenshot& other, int x0, int y0, int x1, int y1) const;
    /// The same within the cell's rectangle (its whole step around its centre).
    int DifferencesInCell(const Screenshot& other, const BoardLayout& board, int row,
                          int col) const;

  private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface;
};
