#include "foundation/controls/fonts/FontStyleNames.h"

#include "resources/texts/Controls.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyledItemDelegate>

#include <algorithm>
#include <tuple>

namespace {

constexpr const char* kWeightsProperty = "keptWeights";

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

// Where a style stands in the list: normal width first, then by weight, upright before slanted.
std::tuple<int, int, int> StyleOrder(const QString& style)
{
    const QString words = style.toLower().remove(u' ').remove(u'-');
    const int width = words.contains(u"condensed") || words.contains(u"narrow") ? 1
                      : words.contains(u"expanded")                             ? 2
                                                                                : 0;
    const int slant = words.contains(u"italic") || words.contains(u"oblique") ? 1 : 0;
    // Longer names first: "extralight" before "light", "semibold" before "bold".
    static const std::pair<const char*, int> weights[] = {
        {"thin", 100},      {"hairline", 100},  {"extralight", 200}, {"ultralight", 200},
        {"semilight", 350}, {"light", 300},     {"medium", 500},     {"semibold", 600},
        {"demibold", 600},  {"extrabold", 800}, {"ultrabold", 800},  {"heavy", 800},
        {"black", 900},     {"bold", 700},
    };
    int weight = 400;
    for (const auto& [name, value] : weights) {
        if (words.contains(QLatin1String(name))) {
            weight = value;
            break;
        }
    }
    return {width, weight, slant};
}

// The font files list their styles in no order ("Bold" above "Regular"): the list shows them
// as they grow heavier, each upright before slanted, and without the narrow and wide ones.
void KeepStylesInOrder(QListView& list, FontWeights weights)
{
    auto* model = qobject_cast<QStringListModel*>(list.model());
    if (!model)
        return;
    const auto order = [model, &list, weights] {
        const QStringList styles = model->stringList();
        const QStringList ordered = OfferedStyles(styles, weights);
        if (ordered == styles)
            return;
        const QString current = list.currentIndex().data().toString();
        model->setStringList(ordered);
        if (ordered.contains(current))
            list.setCurrentIndex(model->index(int(ordered.indexOf(current))));
    };
    // The dialog fills the list anew for each face and then marks the style by its name.
    QObject::connect(model, &QAbstractItemModel::modelReset, &list, order);
    order();
}

} // namespace

QStringList OrderedStyles(QStringList styles)
{
    std::stable_sort(styles.begin(), styles.end(), [](const QString& a, const QString& b) {
        return StyleOrder(a) < StyleOrder(b);
    });
    return styles;
}

QStringList OfferedStyles(const QStringList& styles, FontWeights weights)
{
    QStringList kept;
    for (const QString& style : styles) {
        const auto [width, weight, slant] = StyleOrder(style);
        if (width == 0 &&
            (weights == FontWeights::Any || weight == QFont::Normal || weight == QFont::Bold))
            kept += style;
    }
    return OrderedStyles(kept.isEmpty() ? styles : kept);
}

void KeepWeights(QFontDialog& dialog, FontWeights weights)
{
    dialog.setProperty(kWeightsProperty, int(weights));
}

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
    KeepStylesInOrder(*list, FontWeights(dialog.property(kWeightsProperty).toInt()));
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
