// What the directory look-ups need of the window they work for: a pick list to choose one of
// several records, and the status line. Questions and messages go through the program's
// message boxes. The address window shows real dialogs; tests script the answers.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class AuskunftRueckfrage
{
public:
    struct Liste
    {
        QString title;
        QStringList columns;
        std::vector<QStringList> rows;
    };

    virtual ~AuskunftRueckfrage() = default;
    // The row picked, none when the user cancelled.
    virtual std::optional<int> Pick(const Liste& list) = 0;
    virtual void Status(const QString& text) = 0;
};
