#include "foundation/controls/fonts/FontStyleNames.h"

#include "resources/texts/Controls.h"

#include <QCoreApplication>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

// One word of a style name or two written apart ("Extra Bold"), lower case and joined.
const Text* GermanWord(const QString& word)
{
    static const struct
    {
        const char* english;
        const Text& german;
    } words[] = {
        {"regular", text::FontStyleRegular},
        {"normal", text::FontStyleRegular},
        {"book", text::FontStyleRegular},
        {"roman", text::FontStyleRegular},
        {"bold", text::FontStyleBold},
        {"italic", text::FontStyleItalic},
        {"oblique", text::FontStyleOblique},
        {"thin", text::FontStyleThin},
        {"hairline", text::FontStyleHairline},
        {"extralight", text::FontStyleExtraLight},
        {"ultralight", text::FontStyleExtraLight},
        {"light", text::FontStyleLight},
        {"medium", text::FontStyleMedium},
        {"semibold", text::FontStyleSemiBold},
        {"demibold", text::FontStyleSemiBold},
        {"demi", text::FontStyleSemiBold},
        {"extrabold", text::FontStyleExtraBold},
        {"ultrabold", text::FontStyleExtraBold},
        {"heavy", text::FontStyleExtraBold},
        {"black", text::FontStyleBlack},
        {"condensed", text::FontStyleCondensed},
        {"expanded", text::FontStyleExpanded},
    };
    for (const auto& entry : words) {
        if (word == QLatin1String(entry.english))
            return &entry.german;
    }
    return nullptr;
}

class GermanStyleDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return QStyledItemDelegate::displayText(GermanStyleName(value.toString()), locale);
    }
};

// The dialog's list of styles: the list its "Schriftstil" label leads to.
QListView* StyleList(QFontDialog& dialog)
{
    const QString caption = QCoreApplication::translate("QFontDialog", "Font st&yle");
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == caption)
            return qobject_cast<QListView*>(label->buddy());
    }
    return nullptr;
}

} // namespace

QString GermanStyleName(const QString& style)
{
    const QStringList words = style.split(u' ', Qt::SkipEmptyParts);
    QStringList german;
    for (qsizetype at = 0; at < words.size(); ++at) {
        const Text* pair =
            at + 1 < words.size() ? GermanWord((words[at] + words[at + 1]).toLower()) : nullptr;
        if (pair) {
            german += pair->Str();
            ++at;
        } else if (const Text* word = GermanWord(words[at].toLower())) {
            german += word->Str();
        } else {
            german += words[at];
        }
    }
    // "Standard" names the plain style alone: "Book Oblique" is "Schräg".
    if (german.size() > 1)
        german.removeAll(text::FontStyleRegular.Str());
    return german.isEmpty() ? style : german.join(u' ');
}

void ShowGermanStyleNames(QFontDialog& dialog)
{
    QListView* list = StyleList(dialog);
    if (!list || dynamic_cast<GermanStyleDelegate*>(list->itemDelegate()))
        return;
    list->setItemDelegate(new GermanStyleDelegate(list));
    // The box above the list shows the chosen style; the dialog itself reads the list only.
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        if (edit->focusProxy() != list)
            continue;
        const auto translate = [edit](const QString& shown) {
            const QString german = GermanStyleName(shown);
            if (german == shown)
                return;
            const QSignalBlocker quiet(edit);
            edit->setText(german);
        };
        QObject::connect(edit, &QLineEdit::textChanged, edit, translate);
        translate(edit->text());
    }
}
