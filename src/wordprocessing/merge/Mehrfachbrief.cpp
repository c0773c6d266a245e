#include "wordprocessing/merge/Mehrfachbrief.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/memo/MemoAenderung.h"
#include "addresswindow/FensterDoc.h"
#include "dbase/Cores.h"
#include "dbase/SideBySide.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/progress/LongRun.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Merge.h"
#include "resources/texts/Search.h"
#include "resources/texts/Table.h"
#include "resources/texts/WordProcessor.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/formats/DocumentFiles.h"
#include "wordprocessing/merge/EinmalJeAdresse.h"
#include "wordprocessing/merge/Einzelbrief.h"
#include "wordprocessing/merge/Nebeneinander.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// The records read at once where a large part of the file is read: small enough to stay in the
// processor's cache while they are looked at.
constexpr std::uint32_t kStueck = 256;
// The records one thread reads at a time where the whole file is read side by side.
constexpr std::uint32_t kTeil = 16384;

std::size_t Teile(std::uint32_t stored)
{
    return (std::size_t(stored) + kTeil - 1) / kTeil;
}

// Whether a record read takes part; called on the thread that read it, with its piece.
using Pruefung = std::function<bool(std::size_t teil, std::uint32_t recNo, std::string_view,
                                    std::string_view& adresse)>;

// Reads the pieces of the file side by side and marks in dabei each record asked for that takes
// part. A run of records that cannot be read whole is read record by record afterwards, keeping
// those that can. The count shown is that of the records that take part, or what anzahl gives;
// teilGelesen is told of each piece read (on the thread that read it). nebenher runs once while
// the file is read: where other threads read, on a thread of its own from the start, and until it
// is done the progress waits, and with it the window's events, so that nothing the window does
// meets it; where none helps, on the calling thread after the first piece. bereitstellen runs
// once on the calling thread while the others read (after the first piece where none helps).
// False when the user cancelled.
bool LiesSeiteAnSeite(dbase::Table& tabelle, const dbase::RecordSource& records, LongRun& run,
                      const std::vector<char>& gefragt, std::vector<char>& dabei,
                      const Pruefung& pruefe, const std::function<qint64()>& anzahl = {},
                      const std::function<void(std::size_t)>& teilGelesen = {},
                      const std::function<void()>& nebenher = {},
                      const std::function<void()>& bereitstellen = {})
{
    const auto stored = std::uint32_t(gefragt.size() - 1);
    const std::size_t teile = Teile(stored);
    // The last record each piece has read: short of its end where a run could not be read.
    std::vector<std::uint32_t> bis(teile);
    std::atomic<qint64> gelesen{0}, gefunden{0};
    std::atomic<bool> stop{false};
    const unsigned helfer = records.ConcurrentScans() && teile > 1 ? dbase::UsableCores(8) : 0;
    std::atomic<bool> nebenherFertig{!nebenher};
    std::exception_ptr nebenherFehler;
    std::jthread neben; // joined on leaving, however it is left
    const auto lassNebenherLaufen = [&] {
        if (!nebenherFertig.load() && !neben.joinable()) {
            nebenher();
            nebenherFertig = true;
        }
    };
    if (nebenher && helfer > 1) {
        try {
            neben = std::jthread([&] {
                try {
                    nebenher();
                } catch (...) {
                    nebenherFehler = std::current_exception();
                }
                nebenherFertig = true;
            });
        } catch (const std::system_error&) {
            lassNebenherLaufen();
        }
    }
    bool bereit = !bereitstellen;
    const auto zeige = [&](qint64 done) {
        if (neben.joinable() && !nebenherFertig.load())
            return;
        run.SetCounter(GroupedNumber(anzahl ? anzahl() : gefunden.load()));
        if (!run.Step(done))
            stop = true;
    };
    // On the calling thread the progress goes on within the piece.
    const auto lies = [&](std::size_t teil, bool hier) {
        const auto first = std::uint32_t(teil * kTeil) + 1;
        const std::uint32_t last = std::min(stored, first + kTeil - 1);
        bis[teil] = first - 1;
        std::string_view adresse;
        qint64 found = 0;
        // A run that cannot be read ends the scan; its records are read one by one below.
        static_cast<void>(records.Scan(first, last, [&](const dbase::RecordAccess& record) {
            const std::uint32_t recNo = record.RecNo();
            bis[teil] = recNo;
            if (gefragt[recNo] && pruefe(teil, recNo, record.Stored(), adresse)) {
                dabei[recNo] = 1;
                ++found;
            }
            if (hier && recNo % kStueck == 0) {
                gefunden += std::exchange(found, 0);
                zeige(recNo);
            }
            return !stop.load(std::memory_order_relaxed);
        }));
        gefunden += found;
        if (teilGelesen)
            teilGelesen(teil);
        gelesen += last - first + 1;
    };
    dbase::SideBySide().ShareAndReport(
        helfer, teile, lies,
        [&] {
            lassNebenherLaufen();
            if (!std::exchange(bereit, true))
                bereitstellen();
            zeige(gelesen.load());
        },
        [&] { return stop.load(); });
    if (neben.joinable())
        neben.join();
    if (nebenherFehler)
        std::rethrow_exception(nebenherFehler);
    if (!stop)
        lassNebenherLaufen();
    if (!std::exchange(bereit, true))
        bereitstellen();
    if (stop)
        return false;
    zeige(stored);
    std::string single;
    std::string_view adresse;
    for (std::size_t teil = 0; teil < teile; ++teil) {
        const std::uint32_t last = std::min(stored, std::uint32_t((teil + 1) * kTeil));
        for (std::uint32_t recNo = bis[teil] + 1; recNo <= last; ++recNo)
            if (gefragt[recNo] && !tabelle.ReadRecords(recNo, 1, single) &&
                pruefe(teil, recNo, single, adresse))
                dabei[recNo] = 1;
    }
    return true;
}

// Reads the records marked in dabei once more for gelesen, the pieces side by side and each in
// the file's order; a few records of a stretch are read one by one, many with the stretch. The
// progress counts the records read. False when the user cancelled.
bool LiesNach(const dbase::RecordSource& records, LongRun& run, const std::vector<char>& dabei,
              const std::function<void(std::size_t, std::uint32_t, std::string_view)>& gelesen)
{
    // Fewer records than this of a stretch of kStueck are read one by one.
    constexpr std::ptrdiff_t kEinzeln = 16;
    const auto stored = std::uint32_t(dabei.size() - 1);
    const std::size_t teile = Teile(stored);
    std::atomic<qint64> gelesenBisher{0};
    std::atomic<bool> stop{false};
    const auto zeige = [&] {
        if (!run.Step(gelesenBisher.load()))
            stop = true;
    };
    const auto lies = [&](std::size_t teil, bool hier) {
        const auto first = std::uint32_t(teil * kTeil) + 1;
        const std::uint32_t last = std::min(stored, first + kTeil - 1);
        for (std::uint32_t von = first; von <= last && !stop.load(); von += kStueck) {
            const std::uint32_t bis = std::min(last, von + kStueck - 1);
            const std::ptrdiff_t anzahl =
                std::count(dabei.begin() + von, dabei.begin() + bis + 1, char(1));
            if (anzahl == 0)
                continue;
            // The last record of the stretch met; a run that cannot be read whole is read one by
            // one from there.
            std::uint32_t bisher = von - 1;
            const auto nimm = [&](const dbase::RecordAccess& record) {
                bisher = record.RecNo();
                if (dabei[bisher])
                    gelesen(teil, bisher, record.Stored());
                return true;
            };
            if (anzahl >= kEinzeln)
                static_cast<void>(records.Scan(von, bis, nimm));
            for (std::uint32_t recNo = bisher + 1; recNo <= bis; ++recNo)
                if (dabei[recNo])
                    static_cast<void>(records.Scan(recNo, recNo, nimm));
            gelesenBisher += anzahl;
            if (hier)
                zeige();
        }
    };
    // A few records are read here sooner than threads are started for them and waited for.
    constexpr std::ptrdiff_t kHier = 4096;
    const bool wenige = std::count(dabei.begin(), dabei.end(), char(1)) <= kHier;
    const unsigned helfer =
        records.ConcurrentScans() && teile > 1 && !wenige ? dbase::UsableCores(8) : 0;
    dbase::SideBySide().ShareAndReport(helfer, teile, lies, zeige, [&] { return stop.load(); });
    return !stop;
}

} // namespace

Mehrfachbrief::Mehrfachbrief(FensterDoc& adressen, Art art)
    : m_adressen(adressen)
    , m_art(art)
{}

bool Mehrfachbrief::VorlageLesbar(const QString& path, QString& fehler)
{
    TextDokument probe;
    if (probe.Load(path, fehler))
        return true;
    // As a letter that cannot be opened says it: that it failed, which file, and why.
    fehler = DocumentFiles::NotLoadedMessage(path, fehler);
    return false;
}

bool Mehrfachbrief::SetVorlage(const QString& path, QString& fehler)
{
    if (!VorlageLesbar(path, fehler))
        return false;
    m_vorlage = path;
    return true;
}

QStringList Mehrfachbrief::EMailFelder() const
{
    QStringList felder;
    for (const MaskObject& object : m_adressen.Mask()) {
        if (object.IsFieldObject() && object.role == 22 && !object.field.isEmpty() &&
            !felder.contains(object.field, Qt::CaseInsensitive))
            felder << object.field;
    }
    return felder;
}

bool Mehrfachbrief::Lese(std::uint32_t recNo, QString* fehler) const
{
    AdressTabelle* table = m_adressen.Table();
    if (!table)
        return false;
    if (const dbase::Error error = table->GoToRecNo(recNo); error || table->Record().Deleted()) {
        if (fehler)
            *fehler = error ? text::PositioningError.Str() : text::RecordDeletedMeanwhile.Str();
        return false;
    }
    return true;
}

std::vector<int> Mehrfachbrief::EMailFeldIndexe() const
{
    std::vector<int> indexe;
    AdressTabelle& table = *m_adressen.Table();
    for (const QString& feld : EMailFelder())
        if (const auto index = table.FieldIndex(feld))
            indexe.push_back(*index);
    return indexe;
}

std::string_view Mehrfachbrief::AdresseAus(std::string_view stored,
                                           const std::vector<int>& felder) const
{
    // Tab to carriage return, the blank and the no-break space: no other byte stands for a
    // character that QString::trimmed takes off.
    const auto blank = [](char c) { return (c >= '\t' && c <= '\r') || c == ' ' || c == '\xa0'; };
    const std::vector<dbase::Field>& fields = m_adressen.Table()->Table().Fields();
    for (const int feld : felder) {
        const dbase::Field& field = fields[std::size_t(feld)];
        std::string_view text = stored.substr(std::size_t(field.offset), std::size_t(field.length));
        // The blanks that fill the field, eight at a time.
        constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
        for (std::uint64_t word = kBlanks; text.size() >= 8; text.remove_suffix(8)) {
            std::memcpy(&word, text.data() + text.size() - 8, 8);
            if (word != kBlanks)
                break;
        }
        while (!text.empty() && blank(text.back()))
            text.remove_suffix(1);
        while (!text.empty() && blank(text.front()))
            text.remove_prefix(1);
        if (text.find('@') != std::string_view::npos)
            return text;
    }
    return {};
}

QString Mehrfachbrief::FeldMitRolle(int role) const
{
    AdressTabelle& table = *m_adressen.Table();
    for (const MaskObject& object : m_adressen.Mask()) {
        if (!object.IsFieldObject() || object.role != role || object.InSecondaryDialog())
            continue;
        if (const auto index = table.FieldIndex(object.field)) {
            const QString text = cp1252::Decode(table.Record().Text(*index)).trimmed();
            if (!text.isEmpty())
                return text;
        }
    }
    return {};
}

QString Mehrfachbrief::Name(int i) const
{
    if (i < 0 || i >= Count() || !Lese(m_liste[static_cast<std::size_t>(i)].recNo, nullptr))
        return {};
    const QString nachname = FeldMitRolle(3);
    const QString vorname = FeldMitRolle(4);
    if (nachname.isEmpty())
        return FeldMitRolle(1);
    return vorname.isEmpty() ? nachname : nachname + QStringLiteral(", ") + vorname;
}

QStringList Mehrfachbrief::Texte(int i, const std::vector<int>& felder) const
{
    QStringList texte;
    AdressTabelle* table = m_adressen.Table();
    if (!table || i < 0 || i >= Count())
        return texte;
    // Read beside the table's current record, which stays the address window's.
    std::string bytes;
    dbase::Table& tabelle = table->Table();
    if (tabelle.ReadRecords(m_liste[static_cast<std::size_t>(i)].recNo, 1, bytes) ||
        bytes.empty() || bytes[0] == '*')
        return texte;
    const std::vector<dbase::Field>& fields = tabelle.Fields();
    const std::string_view record(bytes);
    for (const int feld : felder) {
        const bool inRecord = feld >= 0 && feld < static_cast<int>(fields.size()) &&
                              fields[std::size_t(feld)].type != dbase::FieldType::Memo;
        texte << (inRecord
                      ? cp1252::Decode(record.substr(std::size_t(fields[std::size_t(feld)].offset),
                                                     std::size_t(fields[std::size_t(feld)].length)))
                            .trimmed()
                      : QString());
    }
    return texte;
}

std::vector<QString> Mehrfachbrief::Spalte(int feld) const
{
    std::vector<QString> texte(m_liste.size());
    AdressTabelle* table = m_adressen.Table();
    if (!table || feld < 0 || feld >= static_cast<int>(table->Table().Fields().size()))
        return texte;
    dbase::Table& tabelle = table->Table();
    const dbase::Field& field = tabelle.Fields()[std::size_t(feld)];
    if (field.type == dbase::FieldType::Memo)
        return texte;
    const std::uint32_t stored = tabelle.RecCount();
    const auto length = std::size_t(tabelle.RecordLength());
    std::vector<int> briefDesSatzes(std::size_t(stored) + 1, -1);
    for (std::size_t i = 0; i < m_liste.size(); ++i)
        if (m_liste[i].recNo <= stored)
            briefDesSatzes[m_liste[i].recNo] = int(i);
    const auto text = [&](std::string_view record) {
        return record.size() < length || record[0] == '*'
                   ? QString()
                   : cp1252::Decode(
                         record.substr(std::size_t(field.offset), std::size_t(field.length)))
                         .trimmed();
    };
    std::string bytes;
    for (std::uint32_t first = 1; first <= stored; first += kStueck) {
        const std::uint32_t n = std::min(kStueck, stored - first + 1);
        const bool piece = !tabelle.ReadRecords(first, n, bytes);
        for (std::uint32_t i = 0; i < n; ++i) {
            const int brief = briefDesSatzes[first + i];
            if (brief < 0)
                continue;
            std::string single;
            texte[std::size_t(brief)] =
                piece ? text(std::string_view(bytes).substr(std::size_t(i) * length, length))
                : tabelle.ReadRecords(first + i, 1, single) ? QString()
                                                            : text(single);
        }
    }
    return texte;
}

bool Mehrfachbrief::Zuordnen(int i, const QString& path) const
{
    QString fehler;
    if (i < 0 || i >= Count() || !Lese(m_liste[static_cast<std::size_t>(i)].recNo, &fehler)) {
        if (!fehler.isEmpty())
            ShowMessageText(fehler, Buttons::Ok, Icon::Error);
        return false;
    }
    AdressTabelle& table = *m_adressen.Table();
    const auto memo = table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    if (!memo)
        return false;
    const QString entry = QDir::toNativeSeparators(path);
    return ChangeMemoUnderLock(table.Table(), table.RecNo(), *memo, [&](QString& stored) {
               Memo2 liste = Memo2::Parse(stored);
               if (!liste.documents.Add(entry))
                   return false;
               stored = liste.Text(Memo2::Form::Record);
               return true;
           }) != MemoAenderung::Failed;
}

bool Mehrfachbrief::SetBereich(const RecordRange& range, const Mitlesen& mitlesen)
{
    return Lies(&range, {}, mitlesen) == Lesung::Gelesen;
}

Mehrfachbrief::Lesung Mehrfachbrief::SetAlle(const Mitlesen& mitlesen)
{
    AdressTabelle* table = m_adressen.Table();
    const auto alle = [table](bool sayWhy) -> std::optional<RecordRange> {
        RecordRange range;
        if (sayWhy ? !RecordRange::AllOrSayWhy(table->Table(), table->SortTag(), range)
                   : bool(RecordRange::All(table->Table(), table->SortTag(), range)))
            return std::nullopt;
        return range;
    };
    // A small file, or a sort order that leaves out records of its own, is listed first.
    if (!table || table->Table().RecCount() <= kStueck ||
        !RecordRange::AllIsEveryLiveRecord(table->Table(), table->SortTag())) {
        const std::optional<RecordRange> range =
            table ? alle(true) : RecordRange(Datenbereich::Alle, {});
        return !range ? Lesung::Unlesbar : Lies(&*range, {}, mitlesen);
    }
    // Without a sort order the file's order is that of the reading itself.
    return Lies(nullptr,
                table->SortTag() ? alle : std::function<std::optional<RecordRange>(bool)>(),
                mitlesen);
}

Mehrfachbrief::Lesung
Mehrfachbrief::Lies(const RecordRange* bereich,
                    const std::function<std::optional<RecordRange>(bool sayWhy)>& ordne,
                    const Mitlesen& mitlesen)
{
    // The letters are gathered apart: a cancelled reading leaves those of before as they were.
    std::vector<Empfaenger> liste;
    // The letters taken so far: liste may be longer, made ready while the file is read.
    std::size_t genommen = 0;
    int aktuell = 0;
    AdressTabelle* table = m_adressen.Table();
    if (!table) {
        m_liste.clear();
        m_aktuell = 0;
        return Lesung::Gelesen;
    }
    // The records are read beside the table's current one, which stays the address window's.
    dbase::Table& tabelle = table->Table();
    const std::uint32_t shown = table->RecNo();
    const std::uint32_t stored = tabelle.RecCount();
    const auto length = std::size_t(tabelle.RecordLength());
    const bool serial = m_art == Art::SerienEMail;
    const std::vector<int> emailFelder = serial ? EMailFeldIndexe() : std::vector<int>();
    // A large part of the file is read from start to end in large pieces, at the speed of a
    // plain read, and its letters are then taken in the range's order; a few records one by one.
    // Every record not marked deleted is read whole, its order walked beside the reading.
    const bool whole = !bereich || (bereich->Count() > stored / 8 && bereich->Count() > kStueck);
    LongRun run(
        {.kind = ProgressKind::Search,
         .title = serial ? text::MergeSearchAddresses.Str() : text::MergeLettersCaption.Str(),
         .label = serial ? text::FoundSoFar.Str() : text::ReadSoFar.Str(),
         .barText = text::StatusReading,
         // None so far, also while the first records of a range have no address.
         .counter = GroupedNumber(0),
         .total = qint64(whole ? stored : bereich->Count()),
         .windowFrom = 100});
    // Whether the record takes part, with its address in serial e-mail mode.
    const auto pruefe = [&](std::string_view bytes, std::string_view& adresse) {
        if (bytes.size() < length || bytes[0] == '*')
            return false;
        if (serial) {
            adresse = AdresseAus(bytes, emailFelder);
            if (adresse.empty())
                return false;
        }
        return true;
    };
    // The records of the letters go to mitlesen as they are read.
    const auto mitDem = [&](std::size_t teil, std::uint32_t recNo, std::string_view bytes,
                            std::string_view& adresse) {
        if (!pruefe(bytes, adresse))
            return false;
        if (mitlesen.gelesen)
            mitlesen.gelesen(teil, recNo, bytes);
        return true;
    };
    const auto nimm = [&](Empfaenger empfaenger) {
        if (empfaenger.recNo == shown)
            aktuell = static_cast<int>(genommen);
        if (genommen < liste.size()) {
            // Made ready without an address.
            liste[genommen].recNo = empfaenger.recNo;
            if (!empfaenger.adresse.isNull())
                liste[genommen].adresse = std::move(empfaenger.adresse);
        } else
            liste.push_back(std::move(empfaenger));
        ++genommen;
    };
    // A letter for each record, its memory laid out while the others read.
    const auto bereitstellen = [&] { liste.resize(stored); };
    const auto fertig = [&] {
        liste.resize(genommen);
        m_liste = std::move(liste);
        m_aktuell = aktuell;
        return Lesung::Gelesen;
    };
    std::string bytes;
    if (!whole) {
        const RecordRange& range = *bereich;
        if (mitlesen.beginn)
            mitlesen.beginn(1);
        // In serial e-mail mode each address gives one letter, to the first record that has it.
        QSet<QString> taken;
        qint64 done = 0;
        for (const std::uint32_t recNo : range) {
            if (!run.Step(done++))
                return Lesung::Abgebrochen;
            std::string_view adresse;
            if (recNo > 0 && recNo <= stored && !tabelle.ReadRecords(recNo, 1, bytes) &&
                pruefe(bytes, adresse)) {
                Empfaenger empfaenger{recNo, cp1252::Decode(adresse)};
                if (serial) {
                    if (taken.contains(empfaenger.adresse))
                        continue;
                    taken.insert(empfaenger.adresse);
                }
                if (mitlesen.gelesen)
                    mitlesen.gelesen(0, recNo, bytes);
                nimm(std::move(empfaenger));
                run.SetCounter(GroupedNumber(genommen));
            }
        }
        return fertig();
    }
    // Every record not marked deleted is asked for: the check of each record read leaves out
    // the deleted ones.
    std::vector<char> gefragt(std::size_t(stored) + 1, bereich ? 0 : 1),
        dabei(std::size_t(stored) + 1, 0);
    gefragt[0] = 0;
    if (bereich)
        for (const std::uint32_t recNo : *bereich)
            if (recNo > 0 && recNo <= stored)
                gefragt[recNo] = 1;
    // The order walked beside the reading; the file's where none is walked. A walk that fails
    // there (another user's change holding the index while the reading slows it down, say) is
    // made once more after the reading, which then says why it fails.
    std::optional<RecordRange> geordnet;
    const auto nebenher = [&] {
        if (ordne)
            geordnet = ordne(false);
    };
    const auto nachgeordnet = [&] { return !ordne || geordnet || (geordnet = ordne(true)); };
    const auto reihenfolge = [&]() -> const std::vector<std::uint32_t>& {
        if (bereich)
            return bereich->RecNos();
        if (!geordnet) {
            std::vector<std::uint32_t> recNos;
            for (std::uint32_t recNo = 1; recNo <= stored; ++recNo)
                if (dabei[recNo])
                    recNos.push_back(recNo);
            geordnet = RecordRange(Datenbereich::Alle, std::move(recNos));
        }
        return geordnet->RecNos();
    };
    if (mitlesen.beginn)
        mitlesen.beginn(Teile(stored));
    if (!serial) {
        if (!LiesSeiteAnSeite(tabelle, table->Records(), run, gefragt, dabei, mitDem, {}, {},
                              nebenher, bereitstellen))
            return Lesung::Abgebrochen;
        if (!nachgeordnet())
            return Lesung::Unlesbar;
        const std::vector<std::uint32_t>& range = reihenfolge();
        const auto nimmt = [&](std::uint32_t recNo) {
            return recNo > 0 && recNo <= stored && dabei[recNo];
        };
        // Many letters are laid out side by side: each stretch of the range counts its letters,
        // and then writes them from where those of the stretches before it end.
        const std::size_t strecken = nebeneinander::StreckenVon(range.size());
        std::vector<std::size_t> anfang(strecken + 1, 0);
        nebeneinander::Durchgehen(range.size(), [&](std::size_t strecke, std::size_t von,
                                                    std::size_t bis) {
            anfang[strecke + 1] = std::size_t(std::count_if(
                range.begin() + std::ptrdiff_t(von), range.begin() + std::ptrdiff_t(bis), nimmt));
        });
        for (std::size_t strecke = 0; strecke < strecken; ++strecke)
            anfang[strecke + 1] += anfang[strecke];
        if (liste.size() < anfang[strecken])
            liste.resize(anfang[strecken]);
        // The last letter of the record shown, as one after another would have found it.
        std::atomic<int> gezeigt{-1};
        nebeneinander::Durchgehen(
            range.size(), [&](std::size_t strecke, std::size_t von, std::size_t bis) {
                std::size_t brief = anfang[strecke];
                for (std::size_t i = von; i < bis; ++i) {
                    const std::uint32_t recNo = range[i];
                    if (!nimmt(recNo))
                        continue;
                    liste[brief].recNo = recNo;
                    if (recNo == shown)
                        for (int vorher = gezeigt.load();
                             vorher < int(brief) &&
                             !gezeigt.compare_exchange_weak(vorher, int(brief));) {
                        }
                    ++brief;
                }
            });
        genommen = anfang[strecken];
        if (gezeigt >= 0)
            aktuell = gezeigt;
        return fertig();
    }
    // Each address gives one letter, to the first record of the range with it, whichever piece
    // of the file met it first. The records are read in the file's order, not the range's: what a
    // cancelled reading has read is no beginning of the range.
    EinmalJeAdresse einmal(stored, kTeil);
    const auto mitAdresse = [&](std::size_t teil, std::uint32_t recNo, std::string_view bytes,
                                std::string_view& adresse) {
        if (!pruefe(bytes, adresse))
            return false;
        einmal.Nimm(teil, adresse, recNo);
        return true;
    };
    if (!LiesSeiteAnSeite(
            tabelle, table->Records(), run, gefragt, dabei, mitAdresse,
            [&] { return einmal.Anzahl(); }, [&](std::size_t teil) { einmal.Gelesen(teil); },
            nebenher, bereitstellen))
        return Lesung::Abgebrochen;
    if (!nachgeordnet())
        return Lesung::Unlesbar;
    // The records of the letters, and only those, go to mitlesen: read once more, in the file's
    // order, where a repeated address left them few.
    const std::vector<std::uint32_t>& range = reihenfolge();
    std::vector<char>& brief = dabei;
    std::fill(brief.begin(), brief.end(), 0);
    einmal.Erste(range, [&](std::uint32_t recNo, std::string_view adresse) {
        brief[recNo] = 1;
        nimm({recNo, cp1252::Decode(adresse)});
    });
    if (mitlesen.gelesen) {
        run.SetTotal(qint64(genommen));
        if (!LiesNach(table->Records(), run, brief, mitlesen.gelesen))
            return Lesung::Abgebrochen;
    }
    return fertig();
}

void Mehrfachbrief::SetAktuell(int index)
{
    m_aktuell = m_liste.empty() ? 0 : std::clamp(index, 0, Count() - 1);
}

void Mehrfachbrief::Behalten(const std::vector<int>& indexe)
{
    std::vector<Empfaenger> rest;
    for (const int i : indexe)
        if (i >= 0 && i < Count())
            rest.push_back(m_liste[static_cast<std::size_t>(i)]);
    m_liste = std::move(rest);
    m_aktuell = 0;
}

void Mehrfachbrief::Entfernen(const std::vector<int>& indexe)
{
    std::vector<bool> weg(m_liste.size(), false);
    for (const int i : indexe) {
        if (i >= 0 && i < Count())
            weg[static_cast<std::size_t>(i)] = true;
    }
    std::vector<Empfaenger> rest;
    int aktuell = m_aktuell;
    for (std::size_t i = 0; i < m_liste.size(); ++i) {
        if (!weg[i])
            rest.push_back(m_liste[i]);
        else if (static_cast<int>(i) < m_aktuell)
            --aktuell;
    }
    m_liste = std::move(rest);
    SetAktuell(aktuell);
}

bool Mehrfachbrief::MacheBrief(int i, TextDokument& brief, QString& fehler) const
{
    if (i < 0 || i >= Count() || m_vorlage.isEmpty())
        return false;
    if (!Lese(m_liste[static_cast<std::size_t>(i)].recNo, &fehler))
        return false;
    if (!brief.Load(m_vorlage, fehler))
        return false;
    if (m_seitenMasse)
        brief.SetSeitenMasse(*m_seitenMasse);
    const platzhalter::Quelle quelle = QuelleAus(m_adressen);
    platzhalter::Fuellen(brief.Text(), quelle);
    for (const KopfFussArt art :
         {KopfFussArt::Kopf, KopfFussArt::ErsteKopf, KopfFussArt::Fuss, KopfFussArt::ErsteFuss})
        platzhalter::Fuellen(brief.KopfFuss(art), quelle);
    brief.SetModified(false);
    return true;
}

platzhalter::Ergebnis Mehrfachbrief::Pruefen() const
{
    if (m_liste.empty())
        return platzhalter::Ergebnis::Leer;
    TextDokument brief;
    QString fehler;
    if (!Lese(m_liste[static_cast<std::size_t>(m_aktuell)].recNo, &fehler) ||
        !brief.Load(m_vorlage, fehler))
        return platzhalter::Ergebnis::OhneVorlage;
    const platzhalter::Ergebnis ergebnis =
        platzhalter::Fuellen(brief.Text(), QuelleAus(m_adressen));
    ZurueckZumAktuellen();
    return ergebnis;
}

void Mehrfachbrief::ZurueckZumAktuellen() const
{
    if (m_adressen.Table() && m_adressen.CurrentNumber() != 0)
        m_adressen.RefindCurrentRecord(false);
}
