// The menu and tool bar of the word-processor windows, and the handlers of their editing,
// view, format, insert and table commands on a document's window.
#pragma once

class QTextTableFormat;
class TextverarbeitungDoc;

// Declares the menus and the tool bar once.
void BuildWordProcessorMenus();
// Adds the handlers to the document's command table.
void InstallTextCommands(TextverarbeitungDoc& document);
// The format of a table that the insert command makes: as wide as the text, with columns of one
// width and thin borders.
QTextTableFormat NewTableFormat(int columns);
