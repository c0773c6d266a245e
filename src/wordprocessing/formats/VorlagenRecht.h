// Writing a letter template takes the right to work on templates, by whichever window and command
// the file is written: a letter saved as a template becomes one that every user is offered.
#pragma once

#include <QString>

#include <functional>

class LTextFileDialog;

// True when the file is no template (neither by its format nor by its extension) or the user
// may write templates; otherwise he is told which right he lacks and the answer is false.
bool MayWriteDocument(const QString& path, int format);

// Whether the save dialogs offer the template type: only to a user who may write templates.
bool TemplatesOffered();

// Readies a dialog that saves a text: it offers the file proposed (when any), and it leaves the
// template type out for a user who may not write templates. Such a user's template name, and a
// name that `mayTake` refuses, are refused with their message while the dialog stays open for
// another name, before it asks whether an existing file is replaced.
void PrepareSaveDialog(LTextFileDialog& dialog, std::function<bool(const QString&)> mayTake = {},
                       const QString& proposal = {});
