#include "wordprocessing/document/TextDokument.h"

#include "platform/SaveFile.h"
#include "wordprocessing/document/AbsatzHinterDemCursor.h"
#include "wordprocessing/document/TextFormate.h"

#include <QFile>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>

#include <cerrno>

namespace {

constexpr std::array<KopfFussArt, 4> kArten{KopfFussArt::Kopf, KopfFussArt::ErsteKopf,
                                            KopfFussArt::Fuss, KopfFussArt::ErsteFuss};

int Index(KopfFussArt art)
{
    for (int n = 0; n < 4; ++n)
        if (kArten[n] == art)
            return n;
    return 0;
}

// Makes the document's present undo state its unchanged one, also where its stacks were just
// cleared: the document keeps the step it was unchanged at until its flag changes. Quietly:
// its owner tells of the letter's state once for all its documents.
void MarkUnchanged(QTextDocument& document)
{
    const bool blocked = document.blockSignals(true);
    document.setModified(true);
    document.setModified(false);
    document.blockSignals(blocked);
}

void Fill(QTextDocument& document, const QTextDocumentFragment& fragment)
{
    document.clear();
    if (fragment.isEmpty())
        return;
    QTextCursor cursor(&document);
    cursor.insertFragment(fragment);
}

} // namespace

namespace {

// What a new text is written in, whatever the desktop's font: a letter's face and size.
QFont StandardFont()
{
    return QFont(QStringLiteral("Liberation Sans"), 11);
}

} // namespace

TextDokument::TextDokument()
    : m_text(std::make_unique<QTextDocument>())
{
    m_text->setDefaultFont(StandardFont());
    Watch(*m_text);
    for (auto& document : m_kopfFuss) {
        document = std::make_unique<QTextDocument>();
        document->setDefaultFont(StandardFont());
        Watch(*document);
    }
}

TextDokument::~TextDokument() = default;

void TextDokument::Watch(QTextDocument& document)
{
    document.setUndoRedoEnabled(true);
    // The document tells whether its undo stands where it was unchanged.
    connect(&document, &QTextDocument::modificationChanged, this, &TextDokument::ShowModified);
}

void TextDokument::Documents(const std::function<void(QTextDocument&)>& each) const
{
    each(*m_text);
    for (const auto& document : m_kopfFuss)
        each(*document);
}

QTextDocument& TextDokument::KopfFuss(KopfFussArt art)
{
    return *m_kopfFuss[Index(art)];
}

TextSeite TextDokument::Seite() const
{
    TextSeite seite = m_seite;
    seite.vorhanden = 0;
    for (KopfFussArt art : kArten) {
        if (m_seite.Hat(art))
            seite.SetText(art, QTextDocumentFragment(m_kopfFuss[Index(art)].get()));
    }
    return seite;
}

void TextDokument::SetSeite(const TextSeite& seite)
{
    SetSeitenMasse(seite);
    for (KopfFussArt art : kArten) {
        QTextDocument& document = *m_kopfFuss[Index(art)];
        const bool unchanged = !document.isModified();
        const bool blocked = document.blockSignals(true);
        Fill(document, seite.Text(art));
        document.clearUndoRedoStacks();
        if (unchanged)
            MarkUnchanged(document);
        document.blockSignals(blocked);
    }
    m_seite.vorhanden = seite.vorhanden;
    emit PageChanged();
}

void TextDokument::SetSeitenMasse(const TextSeite& masse)
{
    TextSeite neu = masse;
    neu.Normalize();
    m_seite.breite = neu.breite;
    m_seite.hoehe = neu.hoehe;
    m_seite.links = neu.links;
    m_seite.oben = neu.oben;
    m_seite.rechts = neu.rechts;
    m_seite.unten = neu.unten;
    m_seite.kopfAbstand = neu.kopfAbstand;
    m_seite.fussAbstand = neu.fussAbstand;
    emit PageChanged();
}

void TextDokument::SetVorhanden(int arten)
{
    arten &= 0xF;
    if (arten == m_seite.vorhanden)
        return;
    // An empty header or footer that comes or goes changes nothing the letter shows or prints:
    // switching the header and footer view on and off leaves an unchanged letter unchanged.
    bool shownChange = false;
    for (KopfFussArt art : kArten) {
        const bool before = m_seite.vorhanden & int(art);
        const bool after = arten & int(art);
        if (before != after && !m_kopfFuss[Index(art)]->isEmpty())
            shownChange = true;
    }
    m_seite.vorhanden = arten;
    if (shownChange)
        SetModified(true);
    emit PageChanged();
}

bool TextDokument::IsModified() const
{
    bool modified = m_changedBeyondUndo;
    Documents([&](QTextDocument& document) { modified = modified || document.isModified(); });
    return modified;
}

void TextDokument::SetModified(bool modified)
{
    m_changedBeyondUndo = modified;
    // What was undone before a change that undo cannot take back would come back on a letter
    // it no longer fits.
    if (modified)
        Documents([](QTextDocument& document) {
            document.clearUndoRedoStacks(QTextDocument::RedoStack);
        });
    else
        Documents(MarkUnchanged);
    ShowModified();
}

void TextDokument::KeepUnchanged(const std::function<void()>& layout)
{
    struct Before
    {
        bool unchanged;
        bool nothingToUndo;
    };
    std::array<Before, 5> before{};
    int n = 0;
    Documents([&](QTextDocument& document) {
        before[size_t(n++)] = {!document.isModified(), document.availableUndoSteps() == 0};
    });
    layout();
    n = 0;
    Documents([&](QTextDocument& document) {
        const Before was = before[size_t(n++)];
        // A step of the layout alone is nothing the user did: where nothing could be undone
        // before, undo does not begin with it (it would undo the margins and leave the text
        // changed against its file).
        if (was.nothingToUndo && document.availableUndoSteps() > 0)
            document.clearUndoRedoStacks(QTextDocument::UndoStack);
        if (was.unchanged)
            MarkUnchanged(document);
    });
    ShowModified();
}

void TextDokument::ShowModified()
{
    const bool modified = IsModified();
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit ModifiedChanged(modified);
}

void TextDokument::Clear()
{
    m_text->clear();
    m_text->clearUndoRedoStacks();
    // The text goes with its headers and footers; the paper and its margins stay as they were.
    const TextSeite masse = m_seite;
    SetSeite(TextSeite{});
    SetSeitenMasse(masse);
    m_format = textformat::Vorlage;
    SetModified(false);
}

namespace {

// A fragment carries the names of its pictures but not the pictures: these move by hand, for
// every picture that `names` shows, from the document read (which keeps the headers' pictures
// too) into the document that shows them.
void CopyPictures(const QTextDocument& from, const QTextDocument& names, QTextDocument& to)
{
    for (QTextBlock block = names.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl name(format.toImageFormat().name());
            const QVariant picture = from.resource(QTextDocument::ImageResource, name);
            if (picture.isValid())
                to.addResource(QTextDocument::ImageResource, name, picture);
        }
}

} // namespace

bool TextDokument::Load(const QString& path, QString& fehler)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fehler = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        fehler = file.errorString();
        return false;
    }
    // A file refused by its bytes is named as the detector found it (damaged, of no known type);
    // without a reason the caller names the type as unknown.
    QString refused;
    const int format = textformat::Detect(path, bytes, &refused);
    const textformat::Format* reader = textformat::Find(format);
    if (!reader || !reader->lesen) {
        fehler = refused;
        return false;
    }
    QTextDocument text;
    text.setDefaultFont(StandardFont());
    TextSeite seite;
    if (!reader->lesen(bytes, text, seite, fehler))
        return false;
    const bool blocked = m_text->blockSignals(true);
    m_text->clear();
    if (!text.isEmpty())
        QTextCursor(m_text.get()).insertFragment(QTextDocumentFragment(&text));
    m_text->setDefaultFont(text.defaultFont());
    // A header or footer begun here writes as the body does.
    for (const auto& kopfFuss : m_kopfFuss)
        if (kopfFuss->isEmpty())
            kopfFuss->setDefaultFont(text.defaultFont());
    m_text->blockSignals(blocked);
    SetSeite(seite);
    // Opened, an empty paragraph before a table shows as a line of its own, as it was written.
    Documents([](QTextDocument& document) {
        const bool quiet = document.blockSignals(true);
        ShowParagraphsBeforeTables(document);
        document.blockSignals(quiet);
        document.clearUndoRedoStacks();
    });
    CopyPictures(text, text, *m_text);
    for (const auto& kopfFuss : m_kopfFuss)
        CopyPictures(text, *kopfFuss, *kopfFuss);
    m_format = format;
    SetModified(false);
    return true;
}

bool TextDokument::Save(const QString& path, int format, QString& fehler) const
{
    const textformat::Format* writer = textformat::Find(format);
    if (!writer || !writer->schreiben) {
        fehler.clear();
        return false;
    }
    const QByteArray bytes = writer->schreiben(*m_text, Seite());
    // A format that cannot hold the text gives no bytes: the file is kept rather than emptied.
    if (bytes.isEmpty() && !m_text->isEmpty()) {
        fehler = QStringLiteral("Das Dokument enthält Zeichen, die dieses Dateiformat nicht "
                                "speichern kann. Wählen Sie Unicode-Text, RTF oder Briefvorlage.");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fehler = SaveFileOpenReason(file);
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        fehler = SaveFileWriteReason(file, errno);
        return false;
    }
    if (!CommitSaveFile(file, &fehler))
        return false;
    return true;
}
