// The favourites: bookmarks on single address records of any file, kept in one table in the
// program folder (DBFAVORIT.DAT: label, the record's NUMER, the file's path) in the order the
// manager shows them. The table is opened for one action and closed right after it.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace dbase {
class Table;
}

struct Favorit
{
    QString label;
    QString number; // NUMER as stored, eight digits
    QString path;
};

class FavoritenTabelle
{
public:
    static QString Path();

    // Opens the table, creating it when it is missing; null after a message (20114, 20127 with
    // `kept`, what stays as it was, 20115, a damaged header's DamagedText for adding).
    static std::unique_ptr<FavoritenTabelle> Open(const QString& kept = {});
    ~FavoritenTabelle();

    // Appends one favourite; false after the append's own message, which for too little room
    // tells what stays (`kept`).
    bool Add(const Favorit& favourite, const QString& kept = {});
    // Every favourite with a label, in record order.
    std::vector<Favorit> Read();
    // What to tell the user when the file lost favourites at its end: that they are lost and not
    // shown, and that saving writes the file anew with those shown. Empty when it holds them all.
    QString CutShortText();
    // What to tell the user when the file's header is damaged: the damage, the path, that the
    // favourites cannot be shown (or the one added cannot be) while the addresses are unaffected,
    // and that saving in the manager replaces it. Empty when it is not.
    static QString DamagedText(bool adding = false);
    // False after 20119.
    bool Close();

    // Writes the favourites in place of those stored: a copy of the table is taken first and put
    // back when the writing fails, so the favourites before stay whole. False after a message.
    // Given what a list was filled from (loaded), the favourites that the table holds now beyond
    // it, added by another user meanwhile, are kept after the list's; their number goes to kept.
    // What a file cut short holds of a favourite lost at its end is dropped (it lacks the file);
    // a file with a damaged header is replaced.
    static bool Save(const std::vector<Favorit>& favourites,
                     const std::vector<Favorit>* loaded = nullptr, int* kept = nullptr);
    // The highest address number of the file that a favourite points to; 0 for none, or when
    // there are no favourites (the table is not made for the question). Says nothing: a damaged
    // file is read from its bytes.
    static int HighestNumberOf(const QString& addressFile);

private:
    explicit FavoritenTabelle(std::unique_ptr<dbase::Table> table);
    std::unique_ptr<dbase::Table> m_table;
};
