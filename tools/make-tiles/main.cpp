// Writes the background tiles into the folder given.
#include "Tiles.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    // QGuiApplication takes the options meant for Qt out of argc and argv, so the count is checked
    // only after it is built.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-tiles FOLDER\n");
        return 2;
    }
    if (!WriteTiles(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write the tiles into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
