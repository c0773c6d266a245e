/*
 * Measures the width each push button of a window needs for its caption and raises its minimum
 * width to that, leaving the actual widening to the layout. A click measures again; the minimum
 * only grows.
 */
#include "foundation/controls/buttons/CaptionRoom.h"

#include "foundation/dialogs/QtDialogKeyLetters.h"

#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

namespace {

constexpr char kRoomy[] = "tolvarinRoomy";

void GiveRoom(QPushButton& button)
{
    // A button placed by hand (a mask's) is widened where it is placed; only a layout can make
    // room for a wider one beside the others.
    QWidget* parent = button.parentWidget();
    int index = -1;
    if (button.text().isEmpty() || button.minimumWidth() == button.maximumWidth() || !parent ||
        !key_letters::HoldingLayout(parent->layout(), &button, index))
        return;
    const int width = CaptionWidth(button);
    if (button.minimumWidth() < width)
        button.setMinimumWidth(width);
}

} // namespace

// The margins come from a trial rectangle 1000 pixels wide: if the style leaves 988 for contents,
// they are 12. A caption of 60 with an average character of 6 then needs 60 + 12 + 12 = 84, or 104
// with a 16 pixel icon.
int CaptionWidth(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(0, 0, 1000, button.height());
    const int margins =
        1000 -
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    const QFontMetrics metrics = button.fontMetrics();
    int need = metrics.size(Qt::TextShowMnemonic, button.text()).width() + margins +
               2 * metrics.averageCharWidth();
    if (!button.icon().isNull())
        need += button.iconSize().width() + 4;
    return need;
}

void GiveButtonsRoom(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        GiveRoom(*button);
        // The mark on the button keeps a second call for the same window from connecting the click
        // again.
        if (!button->property(kRoomy).toBool()) {
            button->setProperty(kRoomy, true);
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [button] { GiveRoom(*button); });
        }
    }
}
