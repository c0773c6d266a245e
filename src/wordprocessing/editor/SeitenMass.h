// Converts the page's twips into the pixels in which the text is laid out, at the resolution Qt
// lays out fonts for (the screen's logical dots per inch), so that a page of text keeps its line
// breaks on screen, in the preview and on paper.
#pragma once

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace seitenmass {

inline double Dpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

inline double Pixel(int twips)
{
    return twips * Dpi() / 1440.0;
}

inline int Twips(double pixel)
{
    return int(std::lround(pixel * 1440.0 / Dpi()));
}

// Millimetres as the header and footer dialog shows them, and back.
inline int Millimeter(int twips)
{
    return int(std::lround(twips * 254.0 / 14400.0));
}

inline int TwipsAusMillimeter(int millimeter)
{
    return int(std::lround(millimeter * 14400.0 / 254.0));
}

} // namespace seitenmass
