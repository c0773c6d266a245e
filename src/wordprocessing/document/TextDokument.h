// The text of a word-processor window without the window: the body, its page and the four
// headers and footers as live documents, the file it came from and in which format. Loading and
// saving go through the registered formats; saving replaces the file only once it is complete.
#pragma once

#include "wordprocessing/document/TextSeite.h"

#include <QObject>
#include <QString>
#include <QTextDocument>

#include <array>
#include <functional>
#include <memory>

class TextDokument : public QObject
{
    Q_OBJECT

public:
    TextDokument();
    ~TextDokument() override;

    QTextDocument& Text() { return *m_text; }
    // The header or footer of that kind; the document exists even while the kind is switched
    // off, so that switching it on again brings its text back.
    QTextDocument& KopfFuss(KopfFussArt art);

    // The page with the headers and footers as they are now; and the opposite way, which also
    // replaces the header and footer texts.
    TextSeite Seite() const;
    void SetSeite(const TextSeite& seite);
    // Page size, margins, distances and which headers and footers exist, without their texts:
    // for what asks on every key or paint, where copying a large header would cost seconds.
    const TextSeite& SeitenMasse() const { return m_seite; }
    // Page size, margins and distances alone, keeping the header and footer texts.
    void SetSeitenMasse(const TextSeite& masse);
    int Vorhanden() const { return m_seite.vorhanden; }
    void SetVorhanden(int arten);

    int Format() const { return m_format; }
    void SetFormat(int format) { m_format = format; }

    // Changed against the file or the letter as it was filled: a text whose undo stands at its
    // unchanged state, or a change that undo cannot take back (the page's measures, say).
    bool IsModified() const;
    // True marks a change that undo cannot take back, which ends what could be redone; false
    // makes the present state the unchanged one, from which undo and redo count again.
    void SetModified(bool modified);
    // Runs a change of the layout only (margins, widths): what was unchanged stays unchanged.
    void KeepUnchanged(const std::function<void()>& layout);

    // Empties body, headers and footers; paper and margins stay. The format becomes the
    // template's.
    void Clear();
    // Reads the file in the format its path and bytes show; false with `fehler` set.
    bool Load(const QString& path, QString& fehler);
    // Writes the file in the format; false with `fehler` set, and then the file is untouched.
    bool Save(const QString& path, int format, QString& fehler) const;

signals:
    void PageChanged();
    void ModifiedChanged(bool modified);

private:
    void Watch(QTextDocument& document);
    void Documents(const std::function<void(QTextDocument&)>& each) const;
    void ShowModified();

    std::unique_ptr<QTextDocument> m_text;
    std::array<std::unique_ptr<QTextDocument>, 4> m_kopfFuss;
    TextSeite m_seite; // its texts are not kept here but in m_kopfFuss
    int m_format = 5;
    bool m_changedBeyondUndo = false;
    bool m_modified = false; // as last told by ModifiedChanged
};
