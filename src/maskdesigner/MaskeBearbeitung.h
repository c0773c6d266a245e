// The editing rules of the mask designer on one card of a mask part, without a window:
// hit-testing and selecting objects, walking through them with the keyboard, inserting,
// deleting, copying and pasting objects, adding and removing cards, the stacking order.
// Selection marks live on the objects; the current object is the one marked current.
#pragma once

#include "maskdesigner/MaskeInhalt.h"

#include <QString>

namespace MaskeBearbeitung {

// The topmost object of the card under the point; -1 for none. A group frame larger than
// 15 pixels each way is hit on its border strips only.
int HitTest(const MaskeInhalt& content, int card, QPoint point);
// The current object of the card, -1 for none.
int CurrentObject(const MaskeInhalt& content, int card);
int CountSelected(const MaskeInhalt& content, int card);
void DeselectAll(MaskeInhalt& content, int card);
// Makes the object the current one (and selected); -1 clears the current mark of the card.
void SetCurrentObject(MaskeInhalt& content, int card, int index);
// Selects the objects wholly inside the rectangle; returns how many were not selected before.
int SelectInRect(MaskeInhalt& content, int card, const QRect& rect);
void SelectAll(MaskeInhalt& content, int card);

// Tab and Shift+Tab: the next or previous object of the card, wrapping; -1 when none other.
int NextObject(const MaskeInhalt& content, int card, int current, bool forward);
// Home, End and Ctrl with an arrow key: the object reached from the current one.
int NeighbourObject(const MaskeInhalt& content, int card, int current, int key);

// A new object of the kind on the card with the rectangle, made current; its entry order
// follows the card's last. Nothing (-1) at 1000 objects.
int InsertObject(MaskeInhalt& content, int card, MaskKind kind, const QRect& rect);
// Removes the card's selected objects and numbers the remaining fields 0, 1, 2 ... again.
void DeleteSelectedObjects(MaskeInhalt& content, int card);
// The card's selected objects as clipboard text; empty when none is selected.
QString CopySelected(const MaskeInhalt& content, int card);
// Pastes clipboard text onto the card (10 pixels aside on the card it came from); the pasted
// objects are selected, the first current. Returns the number pasted; refused counts the
// fields that would have exceeded 100 different names.
int Paste(MaskeInhalt& content, int card, const QString& clipboard, int& refused);

// A new card "K a r  t  e" at the end; false at ten cards.
bool AddCard(MaskeInhalt& content);
// Removes the card with its objects; later cards move down by one. False for the only card.
bool DeleteCard(MaskeInhalt& content, int card);

// The current object to the end or the front of the drawing order; false when it is there.
bool BringToFront(MaskeInhalt& content, int card);
bool SendToBack(MaskeInhalt& content, int card);

// A typed field name made storable: blanks go, letters until the first letter, then letters
// and digits, at most nine, lower case with a capital first letter ("strasse 1" becomes
// "Strasse1"). The mask keeps that form; the table and every comparison take it in capitals.
QString CleanFieldName(const QString& typed);
// A caption or label as it is kept: at most 120 characters.
QString CutText(const QString& typed);

// Moves the card's selected objects by the offset, keeping them right of 0 and below the top
// limit; false when nothing moved.
bool MoveSelection(MaskeInhalt& content, int card, QPoint offset, int minTop);
// Widens or narrows the card's selected objects, keeping 14 pixels at least.
bool ResizeSelection(MaskeInhalt& content, int card, QSize delta);

} // namespace MaskeBearbeitung
