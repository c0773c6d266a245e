// make-labels SOURCE FOLDER: writes the label-type table DBLAB_D.DAT, with its index by kind and
// type, into the folder from the readable source list.

#include "LabelTable.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: make-labels SOURCE FOLDER\n");
        return 1;
    }
    QString problem;
    const int count = WriteLabelTable(arguments[1], arguments[2], &problem);
    if (count < 0) {
        std::fprintf(stderr, "make-labels: %s\n", qPrintable(problem));
        return 1;
    }
    std::printf("DBLAB_D.DAT: %d label types\n", count);
    return 0;
}
