#include "foundation/dialogs/QtDialogKeyLetters.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace key_letters {

// The layout that holds the widget, searched from the layout given, with the widget's index.
QLayout* HoldingLayout(QLayout* layout, const QWidget* widget, int& index)
{
    if (!layout)
        return nullptr;
    for (int item = 0; item < layout->count(); ++item) {
        QLayoutItem* at = layout->itemAt(item);
        if (at->widget() == widget) {
            index = item;
            return layout;
        }
        if (QLayout* inner = HoldingLayout(at->layout(), widget, index))
            return inner;
    }
    return nullptr;
}

namespace {

// One text of the dialog that claims a letter or, for a button, should, and how it is changed.
struct Claim
{
    QString words;
    int rank; // 0 the dialog's own buttons, 1 shown from the start, 2 shown later
    bool button;
    bool wanted; // a button, a tab or a label that leads to a control gets a letter where it has
                 // none
    std::function<void(const QString&)> set;
};

// Where the marked letter stands in the words (after the first single "&"), or -1.
qsizetype MarkAt(const QString& words)
{
    const qsizetype at = words.indexOf(u'&');
    return at >= 0 && at + 1 < words.size() && words.at(at + 1) != u'&' ? at + 1 : -1;
}

QChar Key(const QString& words)
{
    const qsizetype at = MarkAt(words);
    return at < 0 ? QChar() : words.at(at).toLower();
}

// The words without their mark.
QString Unmarked(const QString& words)
{
    QString plain = words;
    if (const qsizetype at = MarkAt(words); at > 0)
        plain.remove(at - 1, 1);
    return plain;
}

// The letters the words may be marked with, in the order they are tried: the marked one, then a
// word's first letter, then any other.
std::vector<QChar> Candidates(const QString& words)
{
    std::vector<QChar> letters;
    const auto add = [&](QChar c) {
        c = c.toLower();
        if (c.isLetter() && c != u'\u00DF' &&
            std::find(letters.begin(), letters.end(), c) == letters.end())
            letters.push_back(c);
    };
    if (const QChar key = Key(words); !key.isNull())
        add(key);
    const QString plain = Unmarked(words);
    for (const bool wordStart : {true, false}) {
        for (qsizetype at = 0; at < plain.size(); ++at) {
            const bool starts = at == 0 || !plain.at(at - 1).isLetterOrNumber();
            if (starts == wordStart)
                add(plain.at(at));
        }
    }
    return letters;
}

// The words marked at the first place of the letter: a word's first letter before any other.
QString Marked(const QString& words, QChar letter)
{
    const QString plain = Unmarked(words);
    for (const bool wordStart : {true, false}) {
        for (qsizetype at = 0; at < plain.size(); ++at) {
            const bool starts = at == 0 || !plain.at(at - 1).isLetterOrNumber();
            if (starts == wordStart && plain.at(at).toLower() == letter)
                return plain.left(at) + u'&' + plain.mid(at);
        }
    }
    return plain;
}

// The widget that stands after the label in its layout: to its right in a grid or a form, next
// in a row.
QWidget* NextTo(const QLabel& label)
{
    int index = -1;
    QLayout* holding = label.parentWidget()
                           ? HoldingLayout(label.parentWidget()->layout(), &label, index)
                           : nullptr;
    QLayoutItem* next = nullptr;
    if (auto* grid = qobject_cast<QGridLayout*>(holding)) {
        int line = 0, column = 0, lines = 0, columns = 0;
        grid->getItemPosition(index, &line, &column, &lines, &columns);
        next = grid->itemAtPosition(line, column + columns);
    } else if (auto* form = qobject_cast<QFormLayout*>(holding)) {
        int line = 0;
        QFormLayout::ItemRole role{};
        form->getItemPosition(index, &line, &role);
        next =
            role == QFormLayout::LabelRole ? form->itemAt(line, QFormLayout::FieldRole) : nullptr;
    } else if (qobject_cast<QBoxLayout*>(holding) && index + 1 < holding->count()) {
        next = holding->itemAt(index + 1);
    }
    return next ? next->widget() : nullptr;
}

// A label of Qt's that names the box beside it without leading to it ("Seiten-Satz:") leads to
// it, and so gets a key letter.
void LeadLabelsToTheirBoxes(QWidget& dialog)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy() || label->text().isEmpty() || !label->text().endsWith(u':'))
            continue;
        QWidget* next = NextTo(*label);
        if (qobject_cast<QComboBox*>(next) || qobject_cast<QAbstractSpinBox*>(next) ||
            qobject_cast<QLineEdit*>(next))
            label->setBuddy(next);
    }
}

void Collect(QWidget& dialog, std::vector<Claim>& claims)
{
    const auto add = [&](QWidget& widget, const QString& words, bool button, bool wanted,
                         std::function<void(const QString&)> set) {
        // A plain "&" of Qt's texts ("&&") is left as Qt wrote it. What Qt hides itself (the
        // printer's "Auswahl" and "Aktuelle Seite" where nothing offers them) takes no letter
        // from what the dialog shows.
        if (words.isEmpty() || words.contains(QStringLiteral("&&")) || widget.isHidden())
            return;
        Claim claim{words, widget.isVisibleTo(&dialog) ? 1 : 2, button, wanted, std::move(set)};
        if (button) {
            QWidget* parent = widget.parentWidget();
            if (parent == &dialog ||
                (qobject_cast<QDialogButtonBox*>(parent) && parent->parentWidget() == &dialog))
                claim.rank = 0;
        }
        claims.push_back(std::move(claim));
    };
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        // Tool buttons ("...", arrows) carry no words to mark, unless they show words alone.
        const auto* tool = qobject_cast<QToolButton*>(button);
        if ((tool && tool->toolButtonStyle() != Qt::ToolButtonTextOnly) ||
            !button->text().contains(QRegularExpression(QStringLiteral("\\p{L}"))))
            continue;
        add(*button, button->text(), true, true,
            [button](const QString& words) { button->setText(words); });
    }
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            continue;
        add(*label, label->text(), false, label->buddy() != nullptr,
            [label](const QString& words) { label->setText(words); });
    }
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
        add(*box, box->title(), false, false,
            [box](const QString& words) { box->setTitle(words); });
    for (QTabBar* tabs : dialog.findChildren<QTabBar*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            add(*tabs, tabs->tabText(tab), false, true,
                [tabs, tab](const QString& words) { tabs->setTabText(tab, words); });
    }
    std::stable_sort(claims.begin(), claims.end(),
                     [](const Claim& one, const Claim& other) { return one.rank < other.rank; });
}

} // namespace

namespace {

// Letters given to the claims so that no two share one: each claim keeps its own letter where it
// can, else takes a free one, else one that another claim gives up for a free letter of its own
// (Qt's German printer dialog leaves "Sortieren" and "Seiten" no letter of their own otherwise).
class LetterMatch
{
public:
    explicit LetterMatch(std::vector<Claim>& claims)
        : m_claims(claims)
        , m_letters(claims.size())
    {
        for (const Claim& claim : claims)
            m_candidates.push_back(Candidates(claim.words));
    }

    // The dialog's own buttons keep the letter Qt gives them, whatever the others need.
    void Fix(std::size_t claim)
    {
        const QChar key = Key(m_claims[claim].words);
        if (key.isNull() || Owner(key))
            return;
        m_letters[claim] = key;
        m_fixed.push_back(claim);
    }

    bool Give(std::size_t claim)
    {
        for (const QChar letter : m_candidates[claim]) {
            if (!Owner(letter)) {
                m_letters[claim] = letter;
                return true;
            }
        }
        // What the dialog shows later gives up its letter before what it shows from the start.
        for (const int least : {2, 1, 0}) {
            std::vector<QChar> visited;
            if (Reassign(claim, visited, least))
                return true;
        }
        return false;
    }

    QChar Letter(std::size_t claim) const { return m_letters[claim]; }

private:
    std::optional<std::size_t> Owner(QChar letter) const
    {
        const auto at = std::find(m_letters.begin(), m_letters.end(), letter);
        return at == m_letters.end() ? std::nullopt
                                     : std::optional<std::size_t>(at - m_letters.begin());
    }

    // Gives the claim a letter that a claim of at least the rank gives up for another.
    bool Reassign(std::size_t claim, std::vector<QChar>& visited, int least)
    {
        for (const QChar letter : m_candidates[claim]) {
            if (std::find(visited.begin(), visited.end(), letter) != visited.end())
                continue;
            visited.push_back(letter);
            const std::optional<std::size_t> owner = Owner(letter);
            if (!owner) {
                m_letters[claim] = letter;
                return true;
            }
            const std::size_t other = *owner;
            if (m_claims[other].rank < least ||
                std::find(m_fixed.begin(), m_fixed.end(), other) != m_fixed.end())
                continue;
            if (Reassign(other, visited, least)) {
                m_letters[claim] = letter;
                return true;
            }
        }
        return false;
    }

    std::vector<Claim>& m_claims;
    std::vector<std::vector<QChar>> m_candidates;
    std::vector<QChar> m_letters;
    std::vector<std::size_t> m_fixed;
};

} // namespace

void GiveQtDialogLetters(QWidget& dialog)
{
    LeadLabelsToTheirBoxes(dialog);
    std::vector<Claim> claims;
    Collect(dialog, claims);
    LetterMatch match(claims);
    std::vector<bool> lettered(claims.size(), false);
    for (std::size_t i = 0; i < claims.size(); ++i) {
        if (claims[i].rank == 0 && claims[i].button) {
            match.Fix(i);
            lettered[i] = !match.Letter(i).isNull();
        }
    }
    for (std::size_t i = 0; i < claims.size(); ++i) {
        if (lettered[i] || (Key(claims[i].words).isNull() && !claims[i].wanted))
            continue;
        lettered[i] = match.Give(i);
    }
    for (std::size_t i = 0; i < claims.size(); ++i) {
        Claim& claim = claims[i];
        const QChar key = Key(claim.words);
        if (!lettered[i]) {
            // No letter of its own left: a label or title gives up its mark, a button keeps its.
            if (!claim.button && !key.isNull())
                claim.set(Unmarked(claim.words));
            continue;
        }
        if (match.Letter(i) != key)
            claim.set(Marked(claim.words, match.Letter(i)));
    }
}

} // namespace key_letters
