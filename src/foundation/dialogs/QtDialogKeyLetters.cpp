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

// The words with the mark moved to a letter not taken: a word's first letter before any other.
// Empty when every letter is taken.
QString Remarked(const QString& words, const std::vector<QChar>& taken)
{
    QString plain = words;
    if (const qsizetype at = MarkAt(words); at > 0)
        plain.remove(at - 1, 1);
    const auto free = [&](qsizetype at) {
        const QChar c = plain.at(at);
        return c.isLetter() && c != u'ß' &&
               std::find(taken.begin(), taken.end(), c.toLower()) == taken.end();
    };
    for (const bool wordStart : {true, false}) {
        for (qsizetype at = 0; at < plain.size(); ++at) {
            const bool starts = at == 0 || !plain.at(at - 1).isLetterOrNumber();
            if (starts == wordStart && free(at))
                return plain.left(at) + u'&' + plain.mid(at);
        }
    }
    return {};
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
        // A plain "&" of Qt's texts ("&&") is left as Qt wrote it.
        if (words.isEmpty() || words.contains(QStringLiteral("&&")))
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

void GiveQtDialogLetters(QWidget& dialog)
{
    LeadLabelsToTheirBoxes(dialog);
    std::vector<Claim> claims;
    Collect(dialog, claims);
    std::vector<const Claim*> kept;
    for (Claim& claim : claims) {
        std::vector<QChar> taken;
        for (const Claim* other : kept)
            taken.push_back(Key(other->words));
        const QChar key = Key(claim.words);
        const bool clash =
            !key.isNull() && std::find(taken.begin(), taken.end(), key) != taken.end();
        if (!key.isNull() && !clash) {
            kept.push_back(&claim);
            continue;
        }
        if (key.isNull() && !claim.wanted)
            continue;
        QString words = Remarked(claim.words, taken);
        if (words.isEmpty()) {
            // No letter of its own left: a label or title gives up its mark, a button keeps its.
            if (claim.button || key.isNull())
                continue;
            words = claim.words;
            words.remove(MarkAt(words) - 1, 1);
            claim.set(words);
            continue;
        }
        claim.words = words;
        claim.set(words);
        kept.push_back(&claim);
    }
}

} // namespace key_letters
