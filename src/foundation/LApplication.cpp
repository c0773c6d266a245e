#include "foundation/LApplication.h"

#include "foundation/DialogPlacement.h"
#include "foundation/LLocale.h"
#include "foundation/Messages.h"
#include "foundation/controls/LProgramStyle.h"
#include "foundation/controls/ToolBarKeys.h"
#include "foundation/controls/buttons/CaptionRoom.h"
#include "foundation/controls/fonts/FontStyleNames.h"
#include "foundation/dialogs/PageScroller.h"
#include "foundation/dialogs/QtDialogKeyLetters.h"
#include "foundation/printing/PrinterChoice.h"
#include "foundation/printing/QtPageSetupLabels.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <QWizard>

#include <algorithm>

namespace {

// Qt names the Return key "Return" in every language; the program's menus call it "Enter", as
// German programs do: "Umschalt+Enter", "Strg+Enter".
class KeyNames : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "QShortcut") == 0 && qstrcmp(source, "Return") == 0)
            return QStringLiteral("Enter");
        return {};
    }
};

// Alt with a character is an access key. One that no label or button claims, or whose button is
// greyed, reaches the box with the focus as a key press, and Qt would type the character there
// (or pick the list entry it begins); it does nothing, as in every other program. AltGr, which some
// keyboards send as Ctrl+Alt, still types its character.
bool IsUnclaimedAccessKey(const QObject& receiver, const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier) ||
        key.text().isEmpty() || !key.text().front().isPrint())
        return false;
    return qobject_cast<const QLineEdit*>(&receiver) || qobject_cast<const QComboBox*>(&receiver) ||
           qobject_cast<const QAbstractSpinBox*>(&receiver) ||
           qobject_cast<const QTextEdit*>(&receiver) ||
           qobject_cast<const QPlainTextEdit*>(&receiver);
}

} // namespace

LApplication::LApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Norvex Software GmbH"));
    // The program's name is its display name too (message box titles, document names). It is not
    // set as a display name of its own: Qt on X11 would append that to every window's title.
    setApplicationName(QStringLiteral("Tolvarin"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tolvarin.svg")));
    // Breeze draws every icon the program names; a desktop without a theme of its own gets it.
    FindIconThemes();
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));
    LProgramStyle::Install();
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));
    if (m_qtTexts.load(LLocale::German(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTexts);
    installTranslator(new KeyNames(this));
}

void LApplication::FindIconThemes()
{
    // Qt looks for themes only in the data folders that XDG_DATA_DIRS names; a session that sets
    // it to its own folders alone would leave every tool bar and message box without icons.
    const QString system = QDir::cleanPath(QLibraryInfo::path(QLibraryInfo::PrefixPath) +
                                           QStringLiteral("/share/icons"));
    QStringList paths = QIcon::themeSearchPaths();
    const bool known = std::any_of(paths.cbegin(), paths.cend(), [&](const QString& path) {
        return QDir::cleanPath(path) == system;
    });
    if (known || !QFileInfo(system).isDir())
        return;
    paths.append(system);
    QIcon::setThemeSearchPaths(paths);
}

QString LApplication::WindowTitle(const QString& title)
{
    const QString shown = QStringView(title).trimmed().toString();
    const bool ellipsis = shown.endsWith(QStringLiteral("...")) &&
                          (shown.size() == 3 || !shown.at(shown.size() - 4).isSpace());
    return ellipsis ? QStringView(shown).chopped(3).trimmed().toString() : title;
}

QString LApplication::ShownTitle(const QWidget& window)
{
    // "[*]" is the place for the mark, "[[*]]" stands for the bracket text itself.
    QString title = window.windowTitle();
    const QString place = QStringLiteral("[*]");
    const QString mark = window.isWindowModified() ? QStringLiteral("*") : QString();
    QString shown;
    for (qsizetype at = 0; at < title.size();) {
        if (QStringView(title).mid(at).startsWith(u"[[*]]")) {
            shown += place;
            at += 5;
        } else if (QStringView(title).mid(at).startsWith(place)) {
            shown += mark;
            at += 3;
        } else {
            shown += title.at(at++);
        }
    }
    return shown;
}

int LApplication::TitleWidth(const QString& title)
{
    // The window manager draws the title in a bold font of about the program's size, beside the
    // window's icon and its buttons.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 128;
}

namespace {

// A dialog that grows or shrinks while it is shown ("Einstellungen >>" of the printer setup) by
// its own layout is kept in view; a resize by the user's own hand is left to the user.
void KeepGrownDialogInView(QWidget& dialog, const QResizeEvent& resize, const QRect& area)
{
    if (resize.spontaneous() || !resize.oldSize().isValid() || resize.size() == resize.oldSize())
        return;
    // The dialog's own growth takes the height its layout asks for; a height dragged by hand
    // is the user's.
    const int asked = std::max(dialog.sizeHint().height(), dialog.minimumHeight());
    if (resize.size().height() != asked && resize.size().height() != dialog.minimumHeight())
        return;
    KeepGrownInView(dialog, resize.oldSize(), area);
}

// A dialog opens wide enough for the window manager to show its whole title, and no larger
// than the screen, with room for its frame and title bar, as far as its controls allow.
// A dialog of Qt's with pages (the printer's properties) gets its tabbed content in a scroll area
// where it is taller than the room below the window it was opened from, so that it stands below
// that window's menu as the program's own dialogs do, its buttons in view.
void ScrollTallPages(QWidget& dialog, QSize& room)
{
    auto* box = qobject_cast<QBoxLayout*>(dialog.layout());
    const QWidget* owner = dialog.parentWidget();
    if (!box || !dialog.screen() || !QByteArray(dialog.metaObject()->className()).startsWith('Q'))
        return;
    QSize below = room;
    if (owner && owner->isVisible()) {
        // Opened from another dialog (the printer setup), it need only leave the main window's
        // menu in view.
        const QWidget* main = MainWindowOf(owner);
        const QWidget* menuOf = main ? main : owner->window();
        const QRect area = dialog.screen()->availableGeometry();
        const int title = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
        below.setHeight(std::min(room.height(), area.bottom() + 1 - TopBelow(*menuOf) - title - 8));
    }
    if (dialog.minimumSizeHint().height() <= below.height())
        return;
    for (int index = 0; index < box->count(); ++index) {
        QWidget* content = box->itemAt(index)->widget();
        if (!content || qobject_cast<QAbstractScrollArea*>(content) ||
            (!qobject_cast<QTabWidget*>(content) && !content->findChild<QTabWidget*>()))
            continue;
        const int stretch = box->stretch(index);
        // Taken into the scroll area, the content leaves the layout by itself.
        const int width = content->minimumSizeHint().width();
        auto* scroller = new PageScroller(content, &dialog);
        // Only the height is short: the pages keep their width beside the scroll bar.
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setMinimumWidth(
            width + scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller));
        box->insertWidget(index, scroller, stretch);
        // The layout gave the dialog the content's minimum as it was laid out before.
        box->activate();
        room = below;
        return;
    }
}

// A layout that holds its dialog at the size of its contents is widened to the width given by an
// empty item of that width, so that the dialog keeps one size: a dialog the user could resize gets
// a resize strip under its buttons from the window manager. The contents spread over the width
// as they would in a wider dialog; in a row, the room stands before the last item (the buttons).
bool WidenFixedLayout(QLayout& layout, int width)
{
    const int missing = width - layout.totalSizeHint().width();
    if (missing <= 0)
        return true;
    const QMargins margins = layout.contentsMargins();
    const int inside = width - margins.left() - margins.right();
    const auto spacer = [](int wide) {
        return new QSpacerItem(wide, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    };
    if (auto* box = qobject_cast<QBoxLayout*>(&layout)) {
        const bool row = box->direction() == QBoxLayout::LeftToRight ||
                         box->direction() == QBoxLayout::RightToLeft;
        if (!row)
            box->addItem(spacer(inside));
        else
            box->insertItem(std::max(0, box->count() - 1), spacer(missing));
    } else if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
        grid->addItem(spacer(inside), grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    } else if (auto* form = qobject_cast<QFormLayout*>(&layout)) {
        form->addItem(spacer(inside));
    } else {
        return false;
    }
    layout.activate();
    return true;
}

void FitDialog(QWidget& dialog)
{
    const QScreen* screen = dialog.screen();
    QSize room = screen ? screen->availableGeometry().size() - QSize(16, 48)
                        : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ScrollTallPages(dialog, room);
    const int title = std::min(LApplication::TitleWidth(dialog.windowTitle()), room.width());
    QSize size = dialog.size();
    // A layout that holds the dialog at its own size would undo a widening by resizing.
    if (QLayout* layout = dialog.layout();
        layout && layout->sizeConstraint() == QLayout::SetFixedSize && size.width() < title) {
        if (WidenFixedLayout(*layout, title))
            return;
        layout->setSizeConstraint(QLayout::SetMinimumSize);
        dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    const int wanted = std::min(title, dialog.maximumWidth());
    size.setWidth(std::max(size.width(), wanted));
    size =
        size.boundedTo(room).expandedTo(dialog.minimumSizeHint()).expandedTo(dialog.minimumSize());
    if (size != dialog.size())
        dialog.resize(size);
}

// A wizard's "Abbrechen", which goes without its access key on a page whose labels claim the A
// (our pages leave it free): Escape cancels there.
bool IsWizardCancel(const QAbstractButton& button)
{
    const auto* wizard = qobject_cast<const QWizard*>(button.window());
    return wizard && wizard->button(QWizard::CancelButton) == &button;
}

// The program's own "&OK" and "&Abbrechen" buttons carry the icons of Qt's own, where the style
// gives buttons icons, so that no dialog looks plainer than the next.
void GiveButtonsIcons(QWidget& dialog)
{
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        if (!box->style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, box))
            continue;
        for (QAbstractButton* button : box->buttons()) {
            if (!button->icon().isNull() ||
                box->standardButton(button) != QDialogButtonBox::NoButton)
                continue;
            const QDialogButtonBox::ButtonRole role = box->buttonRole(button);
            if (role == QDialogButtonBox::AcceptRole && button->text() == text::ButtonOk.Str())
                button->setIcon(
                    box->style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, box));
            else if (role == QDialogButtonBox::RejectRole &&
                     button->text() == text::ButtonCancel.Str())
                button->setIcon(
                    box->style()->standardIcon(QStyle::SP_DialogCancelButton, nullptr, box));
        }
    }
    // The same buttons standing in a column of their own, beside "&Vorschau" or "&Drucker...".
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (!button->icon().isNull() || qobject_cast<QDialogButtonBox*>(button->parentWidget()) ||
            !button->style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr,
                                        button))
            continue;
        if (button->text() == text::ButtonOk.Str())
            button->setIcon(
                button->style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, button));
        else if (button->text() == text::ButtonCancel.Str() || IsWizardCancel(*button))
            button->setIcon(
                button->style()->standardIcon(QStyle::SP_DialogCancelButton, nullptr, button));
    }
}

// Qt's German "Abbrechen" has no key letter, unlike the program's own: it takes the A wherever
// nothing else of the dialog claims it.
void GiveCancelItsLetter(QWidget& dialog)
{
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        QPushButton* cancel = box->button(QDialogButtonBox::Cancel);
        if (cancel && !cancel->text().contains(u'&') &&
            cancel->text() == QString(text::ButtonCancel).remove(u'&') &&
            !LApplication::ClaimsKeyLetter(dialog, u'a'))
            cancel->setText(text::ButtonCancel);
    }
}

// A dialog that Qt builds itself: colours, fonts, the printer, its properties and page setup, a
// print preview. Qt's message boxes, file dialogs and assistants the program fills itself.
bool IsQtsOwnDialog(const QObject& dialog)
{
    if (dialog.metaObject()->className()[0] != 'Q')
        return false;
    for (const char* kind : {"QColorDialog", "QFontDialog", "QAbstractPrintDialog",
                             "QPageSetupDialog", "QPrintPropertiesDialog", "QPrintPreviewDialog"}) {
        if (dialog.inherits(kind))
            return true;
    }
    return false;
}

} // namespace

bool LApplication::ClaimsKeyLetter(const QWidget& widget, QChar letter)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* box : widget.findChildren<QGroupBox*>())
        texts << box->title();
    for (const QString& words : texts) {
        for (qsizetype at = words.indexOf(u'&'); at >= 0 && at + 1 < words.size();
             at = words.indexOf(u'&', at + 2)) {
            if (words.at(at + 1) != u'&') {
                if (words.at(at + 1).toLower() == letter.toLower())
                    return true;
                break;
            }
        }
    }
    return false;
}

bool LApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Show && qobject_cast<QDialog*>(receiver) &&
        static_cast<QWidget*>(receiver)->isWindow()) {
        // The printer's own paper first: Qt writes the units anew when the paper changes.
        if (IsQtsOwnDialog(*receiver))
            PrinterChoice::AdoptShown(*static_cast<QWidget*>(receiver));
        if (IsQtsOwnDialog(*receiver))
            LabelQtPageSetup(*static_cast<QWidget*>(receiver));
        GiveCancelItsLetter(*static_cast<QWidget*>(receiver));
        if (IsQtsOwnDialog(*receiver))
            key_letters::GiveQtDialogLetters(*static_cast<QWidget*>(receiver));
        GiveButtonsIcons(*static_cast<QWidget*>(receiver));
        // The boxes that Qt's own dialogs ask with ("Soll sie überschrieben werden?") too.
        if (auto* box = qobject_cast<QMessageBox*>(receiver)) {
            PrinterChoice::AdoptShownMessage(*box);
            GiveEveryButtonAnIcon(*box);
            LetTheTextBeCopied(*box);
            AnswerKeyLettersAtOnce(*box);
            KeepTitleWhole(*box);
        }
        // After the icons, which take their own room beside the caption.
        GiveButtonsRoom(*static_cast<QWidget*>(receiver));
        // A dialog carries the program's icon, not that of the window it was opened from: a
        // designer's window shows a tool's picture, meaningless in a dialog's title bar.
        if (static_cast<QWidget*>(receiver)->windowIcon().cacheKey() != windowIcon().cacheKey())
            static_cast<QWidget*>(receiver)->setWindowIcon(windowIcon());
        // Every font dialog, on its own or inside one of ours, names its styles in German.
        if (auto* fonts = qobject_cast<QFontDialog*>(receiver))
            ShowGermanStyleNames(*fonts);
        for (QFontDialog* fonts : receiver->findChildren<QFontDialog*>())
            ShowGermanStyleNames(*fonts);
        // Qt's printer setup keeps the size its layout asks for, as the program's fixed dialogs
        // do, with its settings shown or hidden ("Einstellungen >>"), and so gets no resize
        // strip under its buttons from the window manager.
        // The size is fixed at once: the window manager reads it as it frames the window, which
        // follows this event, and keeps the strip for a size fixed later.
        if (receiver->inherits("QPrintDialog"))
            if (QLayout* layout = static_cast<QWidget*>(receiver)->layout()) {
                layout->setSizeConstraint(QLayout::SetFixedSize);
                layout->activate();
            }
        FitDialog(*static_cast<QWidget*>(receiver));
        // Qt's printer properties keep the size they open with, as the program's own dialogs
        // do: one the user could resize gets a resize strip under its buttons from the window
        // manager. Their layout is Qt's; a tall page scrolls within that size.
        if (receiver->inherits("QPrintPropertiesDialog"))
            static_cast<QWidget*>(receiver)->setFixedSize(static_cast<QWidget*>(receiver)->size());
    }
    if (event->type() == QEvent::WindowTitleChange && receiver->isWidgetType()) {
        auto* window = static_cast<QWidget*>(receiver);
        if (window->isWindow()) {
            const QString title = WindowTitle(window->windowTitle());
            if (title != window->windowTitle())
                window->setWindowTitle(title);
        }
    }
    // The user's first key or click in a dialog leaves its place to the user.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) &&
        receiver->isWidgetType())
        if (QWidget* window = static_cast<QWidget*>(receiver)->window();
            qobject_cast<QDialog*>(window))
            StopKeepingInView(*window);
    if (event->type() == QEvent::KeyPress &&
        IsUnclaimedAccessKey(*receiver, *static_cast<QKeyEvent*>(event)))
        return true;
    // A dialog's button answers its key letter at once. Qt shows the click for a tenth of a second
    // first, and the keys typed in that moment went to the dialog that was closing instead of the
    // window that takes them next.
    if (event->type() == QEvent::Shortcut)
        if (auto* button = qobject_cast<QPushButton*>(receiver);
            button && qobject_cast<QDialog*>(button->window()) &&
            static_cast<QShortcutEvent*>(event)->key() == button->shortcut() &&
            !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
    // Escape closes the tools a bar's arrow opened, with the mouse as with the keys, before any
    // shortcut or control of the window takes it (a shortcut is held back until the key comes);
    // the focus stays where it was.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        receiver->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && !(key->modifiers() & ~Qt::KeypadModifier) &&
            toolbarkeys::CloseOpenedBars(*static_cast<QWidget*>(receiver)->window(),
                                         event->type() == QEvent::KeyPress)) {
            event->accept();
            return true;
        }
    }
    try {
        const bool handled = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(receiver) &&
            static_cast<QWidget*>(receiver)->isWindow())
            if (const QScreen* screen = static_cast<QWidget*>(receiver)->screen()) {
                auto& dialog = *static_cast<QWidget*>(receiver);
                // A framed dialog at a place the program chose is the window system's to keep
                // in view.
                if (!(dialog.testAttribute(Qt::WA_Moved) &&
                      dialog.frameGeometry() != dialog.geometry()))
                    PlaceShownDialog(dialog, GuessedFrame(dialog), screen->availableGeometry());
                KeepInViewWhileOpening(dialog);
            }
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::WindowActivate) &&
            qobject_cast<QDialog*>(receiver) && static_cast<QWidget*>(receiver)->isWindow())
            if (const QScreen* screen = static_cast<QWidget*>(receiver)->screen()) {
                PlaceAgainOnceFramed(*static_cast<QWidget*>(receiver), screen->availableGeometry());
                KeepGrownInViewOnceFramed(*static_cast<QWidget*>(receiver),
                                          screen->availableGeometry());
            }
        if (event->type() == QEvent::Resize && qobject_cast<QDialog*>(receiver) &&
            static_cast<QWidget*>(receiver)->isWindow())
            if (const QScreen* screen = static_cast<QWidget*>(receiver)->screen())
                KeepGrownDialogInView(*static_cast<QWidget*>(receiver),
                                      *static_cast<QResizeEvent*>(event),
                                      screen->availableGeometry());
        // Last: a dialog that grows by its own layout is kept in view by the above.
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::WindowActivate) &&
            qobject_cast<QDialog*>(receiver) && static_cast<QWidget*>(receiver)->isWindow())
            if (const QScreen* screen = static_cast<QWidget*>(receiver)->screen())
                KeepInViewOnceMoved(*static_cast<QWidget*>(receiver), screen->availableGeometry());
        return handled;
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}
