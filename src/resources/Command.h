// A command of the program: its number, menu text, short-cut and icon. Every command is declared
// once, in the header of its area under commands/, and used by name.
#pragma once

#include <QString>

struct Command
{
    int id;
    const char16_t* text;       // menu text with its mnemonic; a line feed starts the tool tip
    const char* keys = nullptr; // QKeySequence's portable text, such as "Ctrl+S"; further
                                // keys follow after "; ", the first is the one shown
    const char* icon = nullptr; // name in the icon theme, or ":/icons/NAME.svg" of our own

    // The menu text without the tool tip.
    QString MenuText() const { return QString::fromUtf16(text).section(u'\n', 0, 0); }
    // The tool tip: the text after the line feed, else the menu text without its mnemonic.
    QString ToolTip() const
    {
        const QString all = QString::fromUtf16(text);
        const QString tip = all.section(u'\n', 1);
        return tip.isEmpty() ? QString(MenuText()).remove(u'&').remove(QStringLiteral("...")) : tip;
    }
};
