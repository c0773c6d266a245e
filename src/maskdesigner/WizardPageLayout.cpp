#include "maskdesigner/WizardPageLayout.h"

#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/controls/buttons/LFlatButton.h"
#include "platform/Settings.h"
#include "shell/Session.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace WizardPageLayout {

QVBoxLayout* Build(QWidget* page, const QString& heading, const QString& text,
                   LEllipsisLabel*& label, LFlatButton*& button, const QString& icon,
                   const QString& tip, const QString& caption)
{
    auto* picture = new QLabel(page);
    picture->setPixmap(QIcon::fromTheme(QStringLiteral("document-new")).pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    picture->setMinimumWidth(80);

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    if (!heading.isEmpty()) {
        auto* title = new QLabel(heading, page);
        QFont bold = title->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.2);
        title->setFont(bold);
        column->addWidget(title);
    }
    auto* body = new QLabel(text, page);
    body->setWordWrap(true);
    column->addWidget(body);
    column->addStretch();

    auto* pathRow = new QHBoxLayout;
    // The path is chosen by the button, never typed: it reads as a line of text, not as a box.
    label = new LEllipsisLabel(true, page);
    label->setMinimumHeight(26);
    // With its words beside the icon, so that the page's request for a name shows where it goes.
    button = new LFlatButton(caption, page);
    button->SetIcon(icon);
    button->SetTooltipText(tip);
    button->setIconSize(QSize(20, 20));
    // Raised, so that it shows as what the user presses to choose the file.
    button->SetFlat(false);
    pathRow->addWidget(label, 1);
    pathRow->addWidget(button);
    column->addLayout(pathRow);

    auto* outer = new QHBoxLayout(page);
    outer->setSpacing(16);
    outer->addWidget(picture);
    outer->addLayout(column, 1);
    return column;
}

QString StartFolder()
{
    const QString fallback = Session::Current().ProgramFolder() + u'/';
    const QString stored =
        Settings().String(Session::Current().UserName(), u"LastFilesDirOpen", fallback);
    return QFileInfo(stored).isDir() ? stored : fallback;
}

} // namespace WizardPageLayout
