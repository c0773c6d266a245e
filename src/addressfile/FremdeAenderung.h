// What another user changed in a record that this user is about to save over: the fields the
// other user changed, and those of them that this user gave a value of its own, for the question
// that tells what the save would do.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class Datensatzstand;

struct FremdeAenderung
{
    std::vector<int> theirs; // the fields the other user changed
    std::vector<int> both;   // of them, the fields this user saves with another value

    // began: the record as this user began to change it; stored: as the other user stored it;
    // saving: as this user would save it.
    static FremdeAenderung Between(const Datensatzstand& began, const Datensatzstand& stored,
                                   const Datensatzstand& saving);

    // The question with Ja, Nein and Abbrechen. name gives a field's name as the user knows it,
    // empty for a field that the user does not see, which the question leaves unnamed.
    QString Question(const std::function<QString(int field)>& name) const;
};
