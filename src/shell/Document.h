// What the main frame and the command router need of an open window's document: its kind, its
// file, its commands and how it closes. Each window kind of the program implements it.
#pragma once

#include <QString>

class CommandTable;
class QWidget;

// The kinds of window, numbered as their menus and tool bars are.
enum class DocumentKind
{
    None = 150, // no window open: the main menu
    Address = 151,
    Planner = 152,
    Lookup = 153,
    TableDesigner = 154,
    MaskDesigner = 155,
    FormatDesigner = 156,
    Picture = 157,
    WordProcessor = 158,
    MailMerge = 159,
    Letter = 160,
    Internet = 213,
    SerialMail = 219,
};

class Document
{
public:
    virtual ~Document() = default;

    virtual DocumentKind Kind() const = 0;
    // The file the window works on; empty for windows without one.
    virtual QString Path() const = 0;
    // True while its file is open (an address window whose table is open).
    virtual bool IsOpen() const { return true; }
    virtual CommandTable& Commands() = 0;
    // The window that the main frame shows in its window area.
    virtual QWidget* Window() = 0;
    // Closes the window, asking to save where there is something to save; false when the user
    // or the document refused.
    virtual bool CloseFile(bool ask) = 0;
    // Writes the window's own texts into the status bar when it becomes the active one; a
    // window without texts leaves the bar cleared.
    virtual void ShowStatusTexts() {}
    // Another window has taken the status bar: a result this one showed there is no news when
    // it becomes the active one again.
    virtual void StatusBarLeft() {}
};
