// A mail merge without its window: one template applied to a range of records of an open
// address file. Letters are never kept: each is made on demand, by reading its record and
// filling the template's placeholders, so memory does not grow with the range. In serial e-mail
// mode only records with an e-mail address take part, each address once.
#pragma once

#include "addressfile/range/RecordRange.h"
#include "wordprocessing/document/TextSeite.h"
#include "wordprocessing/merge/Platzhalter.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class FensterDoc;
class TextDokument;

class Mehrfachbrief
{
public:
    enum class Art
    {
        Briefe = 3,
        SerienEMail = 4,
    };

    struct Empfaenger
    {
        std::uint32_t recNo = 0;
        QString adresse; // the e-mail address in serial e-mail mode
    };

    Mehrfachbrief(FensterDoc& adressen, Art art);

    Art Modus() const { return m_art; }
    FensterDoc& Adressen() const { return m_adressen; }

    // The template; false with the reason when it cannot be loaded.
    bool SetVorlage(const QString& path, QString& fehler);
    // False with the message that says which file failed and why when the template cannot be
    // loaded, as when it is damaged or empty.
    static bool VorlageLesbar(const QString& path, QString& fehler);
    const QString& Vorlage() const { return m_vorlage; }

    // Reads along with SetBereich. The reading falls into pieces, their number told to beginn
    // before the first record; the stored bytes of each record that gets a letter go to gelesen
    // with its piece (in serial e-mail mode none of a repeated address). The pieces of a reading
    // of a large part of the file are read side by side, so gelesen is then called from several
    // threads at once; the records of one piece come from one thread, in the file's order, and
    // the pieces, counted from 0, follow the file's order. In serial e-mail mode those records
    // are read once more after the reading, when the letters are known.
    struct Mitlesen
    {
        std::function<void(std::size_t pieces)> beginn;
        std::function<void(std::size_t piece, std::uint32_t recNo, std::string_view stored)>
            gelesen;
    };
    // Takes the records of the range in its order; an empty range gives no letter. The current
    // letter becomes the one of the record the window shows, else the first. False when the
    // user cancelled the reading: the letters stay those of before.
    bool SetBereich(const RecordRange& range, const Mitlesen& mitlesen = {});
    enum class Lesung
    {
        Gelesen,
        Abgebrochen, // by the user
        Unlesbar,    // the records could not be listed, and the user was told why
    };
    // The same for "Alle": every record not marked deleted, in the address window's sort order.
    // Where that order holds every such record, the records of a large file are read on other
    // threads while it is walked on this one. The letters stay those of before unless Gelesen.
    Lesung SetAlle(const Mitlesen& mitlesen = {});
    const std::vector<Empfaenger>& Liste() const { return m_liste; }
    int Count() const { return static_cast<int>(m_liste.size()); }
    int Aktuell() const { return m_aktuell; }
    void SetAktuell(int index);
    // Keeps only these letters, in this order; the first becomes the current one.
    void Behalten(const std::vector<int>& indexe);
    // Takes the letters out of the list; the current one stays in range.
    void Entfernen(const std::vector<int>& indexe);

    // Makes letter i into the document: the template with the record's values. False with the
    // reason when the record or template cannot be read.
    bool MacheBrief(int i, TextDokument& brief, QString& fehler) const;
    // The page set-up chosen in the window: paper and margins that every letter made from now
    // on takes in place of the template's.
    void SetSeitenMasse(const TextSeite& masse) { m_seitenMasse = masse; }
    const std::optional<TextSeite>& SeitenMasse() const { return m_seitenMasse; }
    // Whether the template holds a placeholder that a field of the file fills (or a date).
    platzhalter::Ergebnis Pruefen() const;

    // The name of letter i's recipient as the list shows it: "Nachname, Vorname", else
    // "Name/Firma1"; empty when the record cannot be read.
    QString Name(int i) const;

    // The trimmed texts of letter i's record in the fields given by index (an index past the
    // record's fields, or a memo's, gives an empty text); empty when the record cannot be read.
    // The table's current record stays where it is.
    QStringList Texte(int i, const std::vector<int>& felder) const;

    // The trimmed texts of every letter's record in the field given by index, in the letters'
    // order, read from the file in large pieces (empty for a record that cannot be read).
    std::vector<QString> Spalte(int feld) const;

    // Adds the file to the documents of letter i's record: the record sought by its number,
    // locked and read again before its list is written. False after a message.
    bool Zuordnen(int i, const QString& path) const;

    // The fields of the file whose mask role is e-mail (22), in the mask's order.
    QStringList EMailFelder() const;

    // Puts the address window back on the record it shows.
    void ZurueckZumAktuellen() const;

private:
    // The records of bereich, or without it every record not marked deleted in the order ordne
    // gives (the file's without ordne), walked while they are read; ordne tells why it fails
    // when asked to.
    Lesung Lies(const RecordRange* bereich,
                const std::function<std::optional<RecordRange>(bool sayWhy)>& ordne,
                const Mitlesen& mitlesen);
    bool Lese(std::uint32_t recNo, QString* fehler) const;
    // The record's address in the first e-mail field (of those given) that holds one: its stored
    // bytes without the blanks around them, the characters QString::trimmed takes off.
    std::string_view AdresseAus(std::string_view stored, const std::vector<int>& felder) const;
    std::vector<int> EMailFeldIndexe() const;
    QString FeldMitRolle(int role) const;

    FensterDoc& m_adressen;
    Art m_art;
    QString m_vorlage;
    std::vector<Empfaenger> m_liste;
    int m_aktuell = 0;
    std::optional<TextSeite> m_seitenMasse;
};
