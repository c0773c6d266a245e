// make-sample FOLDER [RECORDS]: writes the sample address file Kunden.tvn with its companions,
// its print formats and the letter template into the folder, through the program's own code.

#include "SampleFile.h"
#include "SampleFormats.h"
#include "SampleLetter.h"
#include "foundation/LLocale.h"
#include "foundation/Messages.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // The letter template lays out text, which takes fonts.
    QGuiApplication app(argc, argv);
    LLocale::Install();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: make-sample FOLDER [RECORDS]\n");
        return 1;
    }
    const int count = arguments.size() > 2 ? arguments[2].toInt() : 200;
    if (count < 0) {
        std::fprintf(stderr, "make-sample: the number of records must not be negative\n");
        return 1;
    }
    SetMessageHook([](const Message& message) {
        std::fprintf(stderr, "make-sample: %s\n", qPrintable(message.text));
        return Answer::Ok;
    });
    QString problem;
    const QString path = WriteSampleFile(arguments[1], count, &problem);
    if (path.isEmpty()) {
        std::fprintf(stderr, "make-sample: %s\n", qPrintable(problem));
        return 1;
    }
    if (!WriteSampleFormats(path)) {
        std::fprintf(stderr, "make-sample: cannot write the print formats\n");
        return 1;
    }
    const QString letter = WriteSampleLetter(arguments[1], &problem);
    if (letter.isEmpty()) {
        std::fprintf(stderr, "make-sample: %s\n", qPrintable(problem));
        return 1;
    }
    std::printf("%s: %d records\n%s\n", qPrintable(path), count, qPrintable(letter));
    return 0;
}
