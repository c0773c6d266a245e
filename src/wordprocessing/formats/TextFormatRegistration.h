// Gives the word processor's document its readers and writers of every format and the
// detection of a file's format, and the file dialogs their text preview.
#pragma once

void RegisterTextFormats();
