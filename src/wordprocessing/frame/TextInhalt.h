// What comes into a word-processor text besides typing: the placeholders of templates (address
// fields from the picker, date and time), pictures from files, and what is dropped on the page;
// and what a click on a link does.
#pragma once

class TextEditor;
class TextverarbeitungDoc;

void InstallContentCommands(TextverarbeitungDoc& doc);
// Drops and link clicks of the window's page view.
void ConnectEditor(TextverarbeitungDoc& doc, TextEditor& editor);
