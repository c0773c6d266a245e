// "Senden" and "Senden als ZIP-Datei" of the word processor: the text goes to the mail program
// as a file written into the private temporary folder, the file on disk staying as it is. And
// "E-Mail", a new message to the address window's record.
#pragma once

class TextverarbeitungDoc;

void InstallSendCommands(TextverarbeitungDoc& doc);
