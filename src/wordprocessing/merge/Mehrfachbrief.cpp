#include "wordprocessing/merge/Mehrfachbrief.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/memo/MemoAenderung.h"
#include "addresswindow/FensterDoc.h"
#include "foundation/Messages.h"
#include "foundation/progress/LongRun.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Merge.h"
#include "resources/texts/Search.h"
#include "resources/texts/Table.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/merge/Einzelbrief.h"

#include <QDir>
#include <QSet>

Mehrfachbrief::Mehrfachbrief(FensterDoc& adressen, Art art)
    : m_adressen(adressen)
    , m_art(art)
{}

bool Mehrfachbrief::SetVorlage(const QString& path, QString& fehler)
{
    TextDokument probe;
    if (!probe.Load(path, fehler))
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

QString Mehrfachbrief::AdresseDesSatzes() const
{
    AdressTabelle& table = *m_adressen.Table();
    for (const QString& feld : EMailFelder()) {
        const auto index = table.FieldIndex(feld);
        if (!index)
            continue;
        const QString text = cp1252::Decode(table.Record().Text(*index)).trimmed();
        if (!text.isEmpty() && text.contains(u'@'))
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
    if (i < 0 || i >= Count() || !Lese(m_liste[static_cast<std::size_t>(i)].recNo, nullptr))
        return texte;
    const dbase::RecordBuffer& record = m_adressen.Table()->Record();
    for (const int feld : felder)
        texte << (feld >= 0 && feld < static_cast<int>(record.Fields().size())
                      ? cp1252::Decode(record.Text(feld)).trimmed()
                      : QString());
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

void Mehrfachbrief::SetBereich(const RecordRange& range)
{
    m_liste.clear();
    m_aktuell = 0;
    const std::uint32_t shown = m_adressen.Table() ? m_adressen.Table()->RecNo() : 0;
    QSet<QString> taken;
    const bool serial = m_art == Art::SerienEMail;
    LongRun run(
        {.kind = ProgressKind::Search,
         .title = serial ? text::MergeSearchAddresses.Str() : text::MergeLettersCaption.Str(),
         .label = serial ? text::FoundSoFar.Str() : text::ReadSoFar.Str(),
         .barText = text::StatusReading,
         .total = qint64(range.Count()),
         .windowFrom = 100});
    qint64 done = 0;
    for (const std::uint32_t recNo : range) {
        // A cancelled reading keeps the letters read so far.
        if (!run.Step(done++))
            break;
        if (!Lese(recNo, nullptr))
            continue;
        Empfaenger empfaenger{recNo, {}};
        if (m_art == Art::SerienEMail) {
            empfaenger.adresse = AdresseDesSatzes();
            if (empfaenger.adresse.isEmpty() || taken.contains(empfaenger.adresse))
                continue;
            taken.insert(empfaenger.adresse);
        }
        if (recNo == shown)
            m_aktuell = Count();
        m_liste.push_back(empfaenger);
        run.SetCounter(QString::number(Count()));
    }
    ZurueckZumAktuellen();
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
