// What the table view needs of the notes side bar: whether its text was changed and not yet
// stored, the text, and clearing the mark once the text reached its record. The bar registers
// itself with its document; without one there are never notes pending.
#pragma once

#include <QString>

class PendingNotes
{
public:
    virtual ~PendingNotes() = default;
    virtual bool NotesChanged() const = 0;
    virtual QString NotesText() const = 0;
    virtual void ClearNotesChanged() = 0;
};
