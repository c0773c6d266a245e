/*
 * Runs find and replace over a letter whose body, headers and footers are separate text documents,
 * each known by a part number. The buttons read the fields and pass plain text and flags to static
 * search functions, which work on the editor alone and need no dialog. A find moves the editor's
 * caret, and the next find or single replacement starts from that caret, so the editor's selection
 * is the only state between two clicks. Replacing everything ignores the caret and edits the
 * documents directly, then turns the counts per part into one message.
 */
#include "wordprocessing/dialogs/SuchenDialog.h"

#include "foundation/DialogPlacement.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/WordProcessor.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/editor/TextEditor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

// Keeps a reference to the editor, so the editor must outlive the dialog. Both modes share one set
// of controls, and SetReplace at the end shows those the mode needs.
SuchenDialog::SuchenDialog(TextEditor& editor, bool replace, QWidget* parent)
    : QDialog(parent)
    , m_editor(editor)
    , m_what(new QLineEdit(this))
    , m_with(new QLineEdit(this))
    , m_case(new QCheckBox(text::WpMatchCase, this))
    , m_words(new QCheckBox(text::WholeWords, this))
    , m_backwards(new QCheckBox(text::SearchBackwards, this))
    , m_find(new QPushButton(text::FindNext, this))
    , m_replace(new QPushButton(text::ReplaceOne, this))
    , m_replaceAll(new QPushButton(text::ReplaceAll, this))
    , m_replaceRow(new QWidget(this))
{
    m_what->setMinimumWidth(260);
    auto* form = new QFormLayout;
    form->addRow(text::FindWhat, m_what);
    // The label is made by hand because SetReplace must hide it together with its field. A label
    // passed as a widget gets no buddy from the form, so it is set here.
    auto* withLabel = new QLabel(text::ReplaceWith, this);
    withLabel->setBuddy(m_with);
    form->addRow(withLabel, m_with);
    auto* options = new QVBoxLayout;
    options->addWidget(m_case);
    options->addWidget(m_words);
    options->addWidget(m_backwards);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addLayout(options);
    left->addStretch();

    auto* buttons = new LButtonBox(LButtonBox::Kind::Close, Qt::Vertical, this);
    buttons->addButton(m_find, QDialogButtonBox::ActionRole);
    buttons->addButton(m_replace, QDialogButtonBox::ActionRole);
    buttons->addButton(m_replaceAll, QDialogButtonBox::ActionRole);
    m_find->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(buttons);
    // A fixed layout: one size in each mode, so no resize strip under the buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_find, &QPushButton::clicked, this, &SuchenDialog::OnFind);
    connect(m_replace, &QPushButton::clicked, this, &SuchenDialog::OnReplace);
    connect(m_replaceAll, &QPushButton::clicked, this, &SuchenDialog::OnReplaceAll);
    connect(m_what, &QLineEdit::textChanged, this, &SuchenDialog::UpdateControls);
    m_replaceRow = withLabel;
    // The selection is what the user most likely looks for.
    const QString selected = editor.TextCursor().selectedText();
    // selectedText() marks a paragraph break with this separator. A selection across paragraphs
    // does not fit a one-line field, so the field then stays empty.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        m_what->setText(selected);
    SetReplace(replace);
}

// Can also switch a dialog that is already open, since it sets everything that differs between the
// modes.
void SuchenDialog::SetReplace(bool replace)
{
    setWindowTitle(replace ? text::ReplaceTitle : text::FindTitle);
    m_replaceRow->setVisible(replace);
    m_with->setVisible(replace);
    m_replace->setVisible(replace);
    m_replaceAll->setVisible(replace);
    UpdateControls();
    // Takes the new fixed size at once instead of at the next layout event.
    layout()->activate();
    m_what->setFocus();
    m_what->selectAll();
}

// The replacement text is not asked for: left empty, it deletes what is found.
void SuchenDialog::UpdateControls()
{
    const bool any = !m_what->text().isEmpty();
    m_find->setEnabled(any);
    m_replace->setEnabled(any);
    m_replaceAll->setEnabled(any);
}

// An int, so that the header needs only a forward declaration of QTextDocument; the search
// functions turn it back into FindFlags.
int SuchenDialog::Flags() const
{
    QTextDocument::FindFlags flags;
    if (m_case->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    if (m_words->isChecked())
        flags |= QTextDocument::FindWholeWords;
    if (m_backwards->isChecked())
        flags |= QTextDocument::FindBackward;
    return int(flags);
}

namespace {

// The parts of the letter that a search walks, in its order: the body, then the headers and
// footers the pages have.
std::vector<int> Parts(TextEditor& editor)
{
    std::vector<int> parts{0};
    for (KopfFussArt art :
         {KopfFussArt::Kopf, KopfFussArt::ErsteKopf, KopfFussArt::Fuss, KopfFussArt::ErsteFuss})
        if (editor.Dokument().SeitenMasse().Hat(art))
            parts.push_back(int(art));
    return parts;
}

// 0 is sorted out before the cast, so any other number must be a value of KopfFussArt.
QTextDocument& PartText(TextEditor& editor, int part)
{
    return part == 0 ? editor.Dokument().Text() : editor.Dokument().KopfFuss(KopfFussArt(part));
}

QString PartName(int part)
{
    switch (part) {
    case int(KopfFussArt::Kopf):
        return text::InHeader.Str();
    case int(KopfFussArt::ErsteKopf):
        return text::InFirstHeader.Str();
    case int(KopfFussArt::Fuss):
        return text::InFooter.Str();
    case int(KopfFussArt::ErsteFuss):
        return text::InFirstFooter.Str();
    }
    return text::InBody.Str();
}

QString Places(int count)
{
    return count == 1 ? text::OnePlace.Str() : text::SomePlaces.Str().arg(GroupedNumber(count));
}

} // namespace

bool SuchenDialog::FindNext(TextEditor& editor, const QString& what, int flags)
{
    const QTextDocument::FindFlags find(flags);
    const bool backwards = find & QTextDocument::FindBackward;
    // Qt searches on from behind a selection, or from before it when going backwards, so a hit
    // still selected is not found again here.
    QTextCursor found = editor.Aktiv().find(what, editor.TextCursor(), find);
    int part = editor.AktiveArt();
    if (found.isNull()) {
        // On through the other parts of the letter from their start (or end), and once round to
        // the start of the part the search began in.
        std::vector<int> parts = Parts(editor);
        auto at = std::find(parts.begin(), parts.end(), part);
        // The part being edited may be one the pages do not have; it still has to be the starting
        // point. The iterator is set anew because push_back can invalidate it.
        if (at == parts.end())
            parts.push_back(part), at = parts.end() - 1;
        std::rotate(parts.begin(), at, parts.end());
        // With body, header and footer, a search begun in the header has header, footer, body
        // after the rotation. Backwards, the tail is turned round: header, body, footer.
        if (backwards)
            std::reverse(parts.begin() + 1, parts.end());
        // The starting part comes once more at the end, now searched whole, which covers the text
        // on the other side of the caret. A single hit that is already selected is found again
        // this way.
        parts.push_back(parts.front());
        for (auto next = parts.begin() + 1; next != parts.end() && found.isNull(); ++next) {
            QTextDocument& document = PartText(editor, *next);
            QTextCursor start(&document);
            if (backwards)
                start.movePosition(QTextCursor::End);
            found = document.find(what, start, find);
            part = *next;
        }
    }
    // Up to here the editor is untouched, so a failed search leaves caret and view as they were.
    if (found.isNull())
        return false;
    if (part != editor.AktiveArt()) {
        // Headers and footers live on pages.
        if (part != 0)
            editor.SetSeitenlayout(true);
        editor.EditKopfFuss(part);
    }
    // The cursor belongs to the document of the part found, so the editor is switched to that part
    // first.
    editor.SetTextCursor(found);
    return true;
}

std::vector<std::pair<int, int>> SuchenDialog::ReplaceAll(TextEditor& editor, const QString& what,
                                                          const QString& with, int flags)
{
    // Parts without a hit are left out, so an empty result means that nothing was replaced
    // anywhere.
    std::vector<std::pair<int, int>> counts;
    for (int part : Parts(editor))
        if (const int count = ReplaceAll(PartText(editor, part), what, with, flags))
            counts.emplace_back(part, count);
    return counts;
}

int SuchenDialog::ReplaceAll(QTextDocument& document, const QString& what, const QString& with,
                             int flags)
{
    // The loop runs from the start of the document to its end, so the backward flag has to go.
    const QTextDocument::FindFlags find =
        QTextDocument::FindFlags(flags) & ~QTextDocument::FindBackward;
    QTextCursor found = document.find(what, QTextCursor(&document), find);
    // Even an empty edit block tells the letter that it changed.
    if (found.isNull())
        return 0;
    // A cursor of its own holds the edit block, as the loop assigns a new one to found each time.
    // The block makes all replacements in this document one undo step.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    int count = 0;
    // After insertText the cursor stands behind the new text, so the replacement is never searched
    // itself: "a" replaced by "aa" turns "aba" into "aabaa" with a count of 2, and the loop ends.
    for (; !found.isNull(); found = document.find(what, found, find)) {
        found.insertText(with);
        ++count;
    }
    cursor.endEditBlock();
    return count;
}

// Needs at least one entry, since takeLast fails on an empty list; OnReplaceAll handles that case
// before.
QString SuchenDialog::ReplacedText(const std::vector<std::pair<int, int>>& counts)
{
    int total = 0;
    for (const auto& [part, count] : counts)
        total += count;
    if (counts.size() == 1 && counts.front().first == 0)
        return total == 1 ? text::ReplacedOne.Str()
                          : text::ReplacedCount.Str().arg(GroupedNumber(total));
    if (counts.size() == 1)
        return text::ReplacedInPart.Str().arg(Places(total), PartName(counts.front().first));
    // Three parts with 2, 1 and 1 hits give a total of 4; the first two are joined by a comma and
    // the last is added with the word for "and".
    QStringList parts;
    for (const auto& [part, count] : counts)
        parts << GroupedNumber(count) + u' ' + PartName(part);
    const QString last = parts.takeLast();
    return text::ReplacedInParts.Str().arg(Places(total), parts.join(QStringLiteral(", ")) +
                                                              text::And.Str() + last);
}

void SuchenDialog::OnFind()
{
    if (!FindNext(m_editor, m_what->text(), Flags()))
        ShowMessageById(text::NotFound, Buttons::Ok, Icon::Information);
    else
        StepAside();
}

void SuchenDialog::StepAside()
{
    // There is nothing to move while the dialog is hidden or has no screen.
    if (!isVisible() || !screen())
        return;
    const QRect frame = GuessedFrame(*this);
    const QRect moved =
        OutOfTheWay(frame, m_editor.SelectionOnScreen(), screen()->availableGeometry());
    if (moved != frame)
        MoveFrameTo(*this, frame, moved.topLeft());
}

// Replaces only a selection that equals the search text under the case option. With any other
// selection the first click just finds, and the next one replaces.
void SuchenDialog::OnReplace()
{
    const QTextCursor cursor = m_editor.TextCursor();
    const Qt::CaseSensitivity sensitivity =
        m_case->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (cursor.hasSelection() && cursor.selectedText().compare(m_what->text(), sensitivity) == 0) {
        QTextCursor replace = cursor;
        replace.insertText(m_with->text());
        // Hands the caret behind the inserted text back to the editor, because OnFind starts from
        // there.
        m_editor.SetTextCursor(replace);
    }
    OnFind();
}

void SuchenDialog::OnReplaceAll()
{
    const auto counts = ReplaceAll(m_editor, m_what->text(), m_with->text(), Flags());
    if (counts.empty())
        ShowMessageById(text::NotFound, Buttons::Ok, Icon::Information);
    else
        ShowMessageText(ReplacedText(counts), Buttons::Ok, Icon::Information);
}
