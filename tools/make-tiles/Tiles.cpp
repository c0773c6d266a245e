#include "Tiles.h"

#include <QColor>
#include <QDir>

#include <cmath>
#include <cstdint>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Pale base colours: cream, stone, sky, sage, rose.
const QColor Bases[] = {
    {250, 246, 236}, {243, 242, 239}, {237, 243, 250}, {239, 246, 238}, {250, 241, 240}};

// A repeatable pseudo-random value in [0, 1) for a lattice point.
double Hash(int x, int y, int seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                      std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xffffff) / double(0x1000000);
}

// Smooth noise that wraps at the tile's edge, with cells of the given size.
double Noise(double x, double y, int cell, int seed)
{
    const int cells = TileSize / cell;
    const double fx = x / cell, fy = y / cell;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const auto at = [&](int cx, int cy) {
        return Hash(((cx % cells) + cells) % cells, ((cy % cells) + cells) % cells, seed);
    };
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * smooth(tx);
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * smooth(tx);
    return top + (bottom - top) * smooth(ty);
}

// How much darker the pattern makes a pixel, from 0 (the base) to about 1.
double Pattern(int kind, int x, int y, int seed)
{
    switch (kind) {
    case 0: // paper grain
        return Hash(x, y, seed) * 0.7 + Noise(x, y, 16, seed) * 0.5;
    case 1: // linen: fine threads both ways
        return 0.35 * (0.5 + 0.5 * std::sin(2 * Pi * x / 4.0)) * Hash(y, 0, seed) +
               0.35 * (0.5 + 0.5 * std::sin(2 * Pi * y / 4.0)) * Hash(x, 1, seed) +
               Hash(x, y, seed) * 0.2;
    case 2: // diagonal lines
        return ((x + y) % 16 == 0 ? 1.0 : (x + y) % 16 == 1 ? 0.4 : 0.0);
    case 3: { // soft dots
        const double dx = (x % 16) - 7.5, dy = (y % 16) - 7.5;
        return std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy) / 3.0);
    }
    case 4: // large checks
        return ((x / 32 + y / 32) % 2) * 0.45 + Hash(x, y, seed) * 0.15;
    case 5: // gentle waves
        return 0.5 + 0.5 * std::sin(2 * Pi * (y + 4 * std::sin(2 * Pi * x / 64.0)) / 16.0);
    case 6: // clouds
        return Noise(x, y, 32, seed) * 0.6 + Noise(x, y, 16, seed + 1) * 0.3 +
               Noise(x, y, 8, seed + 2) * 0.15;
    default: // crosshatch
        return ((x + y) % 8 == 0 || (x - y + 64) % 8 == 0) ? 0.7 : Hash(x, y, seed) * 0.1;
    }
}

} // namespace

QImage MakeTile(int index)
{
    const int kind = index % 8;
    const QColor base = Bases[index / 8];
    // Contrast stays low: at most about a tenth of the way to black.
    const double depth = kind == 2 || kind == 7 ? 14 : 11;
    QImage image(TileSize, TileSize, QImage::Format_RGB32);
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            const double shade = std::clamp(Pattern(kind, x, y, index), 0.0, 1.0) * depth;
            const auto channel = [&](int value) { return std::clamp(int(value - shade), 0, 255); };
            image.setPixel(x, y,
                           qRgb(channel(base.red()), channel(base.green()), channel(base.blue())));
        }
    }
    return image;
}

bool WriteTiles(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < TileCount; ++i) {
        const QString name = QStringLiteral("MUSTER%1.HGR").arg(i + 1, 2, 10, QChar(u'0'));
        if (!MakeTile(i).save(QDir(folder).filePath(name), "PNG"))
            return false;
    }
    return true;
}
