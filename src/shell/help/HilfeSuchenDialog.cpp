/*
 * Shows a search field above a list of page titles and searches the folder again on each change of
 * the text. Find rebuilds the list, selects its first row and sets the OK button and the notice to
 * match. The constructor calls it once at the end, when the widgets it touches exist. After the
 * dialog is accepted, Chosen gives the path stored with the current row.
 */
#include "shell/help/HilfeSuchenDialog.h"

#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Desktop.h"
#include "shell/help/HandbuchSuche.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The row displays the title alone; the page's path travels with the item under this role.
constexpr int kPath = Qt::UserRole;

// The words as the search takes them, each in quotes: „Brief“, „Vorlage“ und „Kopf“.
QString Quoted(const QString& typed)
{
    // Splits at white space as SucheImHandbuch does, so the notice names exactly the words that
    // were searched for.
    QStringList words = typed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (QString& word : words)
        word = QStringLiteral("\u201E") + word + QStringLiteral("\u201C");
    // One word stands alone and no words give an empty string; the code below needs at least one
    // word before the last.
    if (words.size() < 2)
        return words.join(QString());
    const QString last = words.takeLast();
    return words.join(QStringLiteral(", ")) + text::HelpFindAnd.Str() + last;
}

} // namespace

// m_none is created on the viewport of m_pages, so m_pages has to stay declared before it in the
// class.
HilfeSuchenDialog::HilfeSuchenDialog(const QString& folder, QWidget* parent)
    : LResizableDialog(57667, parent)
    , m_folder(folder)
    , m_words(new QLineEdit(this))
    , m_pages(new QListWidget(this))
    , m_none(new QLabel(m_pages->viewport()))
{
    setWindowTitle(text::HelpFindTitle);
    auto* wordsLabel = new QLabel(text::HelpFindWords, this);
    wordsLabel->setBuddy(m_words);
    auto* pagesLabel = new QLabel(text::HelpFindPages, this);
    pagesLabel->setBuddy(m_pages);
    // As wide as the longest page's title, so that every title shows whole.
    int longest = m_words->fontMetrics().averageCharWidth() * 40;
    // An empty search returns all pages that have a title, so the width fits whatever a later
    // search can list. It never falls below 40 average characters.
    for (const HandbuchSeite& page : SucheImHandbuch(m_folder, {}))
        longest = std::max(longest, m_pages->fontMetrics().horizontalAdvance(page.titel));
    m_pages->setMinimumSize(longest + m_pages->fontMetrics().height() * 2,
                            m_pages->fontMetrics().height() * 14);
    m_pages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pages->setTextElideMode(Qt::ElideRight);
    // Rows with room between them, as the program's other lists have.
    m_pages->setSpacing(3);
    m_none->setObjectName(QStringLiteral("keineSeite"));
    m_none->setAlignment(Qt::AlignCenter);
    m_none->setWordWrap(true);
    // The layout on the viewport keeps the notice centred over the empty list when the dialog is
    // resized.
    auto* noneLayout = new QVBoxLayout(m_pages->viewport());
    noneLayout->addWidget(m_none);
    m_none->hide();
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, Qt::Vertical, this);
    // Must be set before Find runs, since both Find and the row handler below use m_ok.
    m_ok = buttons->Ok();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pages, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_pages, &QListWidget::currentRowChanged, this,
            [this](int row) { m_ok->setEnabled(row >= 0); });
    connect(m_words, &QLineEdit::textChanged, this, &HilfeSuchenDialog::Find);
    auto* layout = new QGridLayout(this);
    layout->addWidget(wordsLabel, 0, 0);
    layout->addWidget(m_words, 1, 0);
    layout->addWidget(pagesLabel, 2, 0);
    layout->addWidget(m_pages, 3, 0);
    // The buttons span rows 1 to 3, beside the field and the list; row 3 takes all the extra
    // height.
    layout->addWidget(buttons, 1, 1, 3, 1);
    layout->setRowStretch(3, 1);
    ShowSizeGrip(true);
    Find();
    m_words->setFocus();
}

void HilfeSuchenDialog::Find()
{
    // Clearing deletes the old items, so no item pointer may be kept across a search.
    m_pages->clear();
    for (const HandbuchSeite& page : SucheImHandbuch(m_folder, m_words->text())) {
        auto* item = new QListWidgetItem(page.titel, m_pages);
        item->setData(kPath, page.pfad);
    }
    m_pages->setCurrentRow(m_pages->count() > 0 ? 0 : -1);
    // Set here as well because a list that was empty and stays empty keeps row -1, and no row
    // change is signalled.
    m_ok->setEnabled(m_pages->count() > 0);
    m_none->setText(text::HelpFindNone.Str().arg(Quoted(m_words->text())));
    // Blank input never brings up the notice, even when the folder has no pages, as there would be
    // no words to quote in it.
    m_none->setVisible(m_pages->count() == 0 && !m_words->text().trimmed().isEmpty());
}

QString HilfeSuchenDialog::Chosen() const
{
    const QListWidgetItem* item = m_pages->currentItem();
    return item ? item->data(kPath).toString() : QString();
}
