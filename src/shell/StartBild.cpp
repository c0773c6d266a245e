#include "shell/StartBild.h"

#include "foundation/Messages.h"
#include "platform/ProgramFolder.h"
#include "resources/texts/Application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>

StartBild::StartBild(Mode mode, QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_mode(mode)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(mode == Mode::Splash ? QStringLiteral("Startbild") : QStringLiteral("Info"));
    // The about window never takes the keyboard, not even when clicked: the window it was opened
    // from keeps it, and with it the active window inside the program and the keys of its menus.
    // Given to a window that goes with the click, the keyboard came back to no window at all.
    if (mode == Mode::About) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    }
    // A window manager need not give a window without a frame the keyboard, so the keys and
    // clicks that close the window are taken wherever in the program they arrive.
    QCoreApplication::instance()->installEventFilter(this);
}

QString StartBild::PicturePath()
{
    // The splash is shown while a first start still copies the shipped files.
    return ProgramFolder::FileToRead(u"TOLVDAT.LOG");
}

namespace {

// The picture in a format that Qt reads itself, known by the file's first bytes; null for any
// other. Read so, the picture asks none of the installed picture readers whether it knows the
// file: loading them all costs the start several milliseconds.
QImage ReadBuiltIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.peek(8);
    const QByteArray format = head == QByteArrayLiteral("\x89PNG\r\n\x1a\n") ? "png"
                              : head.startsWith("BM")                        ? "bmp"
                                                                             : QByteArray();
    if (format.isEmpty())
        return {};
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

bool StartBild::Load(const QString& path)
{
    // The file's content decides its format, whatever its extension says.
    if (!QFileInfo(path).isFile())
        return false;
    const QImage builtIn = ReadBuiltIn(path);
    if (!builtIn.isNull())
        m_picture = QPixmap::fromImage(builtIn);
    else if (!m_picture.load(path))
        return false;
    if (m_picture.isNull())
        return false;
    setFixedSize(m_picture.deviceIndependentSize().toSize());
    return true;
}

void StartBild::Show()
{
    const QWidget* owner = parentWidget();
    const QRect area = owner && owner->isVisible() ? owner->frameGeometry()
                       : screen()                  ? screen()->availableGeometry()
                                                   : QRect();
    if (area.isValid())
        move(area.center() - rect().center());
    m_cameFrom = QApplication::activeWindow();
    if (!m_cameFrom && owner && owner->isVisible())
        m_cameFrom = owner->window();
    show();
    raise();
    // The splash takes the keyboard as it shows: what is typed while the program starts comes to
    // the program (and to the login) rather than to the window that had the keyboard before.
    if (m_mode == Mode::Splash)
        activateWindow();
}

void StartBild::ShowAbout(QWidget* owner)
{
    if (!QFileInfo::exists(PicturePath())) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    auto* about = new StartBild(Mode::About, owner);
    if (!about->Load(PicturePath())) {
        delete about;
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    about->Show();
}

void StartBild::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    painter.setPen(QColor(0x1d, 0x27, 0x33));
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    const int y0 = m_mode == Mode::Splash ? 94 : 86;
    const auto line = [&](int x, int y, const QString& text, bool underline = false) {
        QFont shown = font;
        shown.setUnderline(underline);
        painter.setFont(shown);
        painter.drawText(QPoint(x, y + 12), text);
    };
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QPoint(10, y0 + 12), text::ProgramVersion);
    line(18, y0 + 15, text::ReleaseLine.Str().arg(QCoreApplication::applicationVersion()));
    line(10, y0 + 39, text::MakerNotice);
    line(10, y0 + 54, text::RightsNotice);
    if (m_mode != Mode::About)
        return;
    // The lines of the directory, map and tariff suppliers stay out: this program ships none of
    // their data, so the about lines follow the rights notice directly.
    const int y1 = y0 + 78;
    line(10, y1, text::ProgrammingHeading, true);
    line(18, y1 + 15, text::ProgrammingName);
    line(10, y1 + 39, text::ContributionHeading, true);
    const QStringList contributors = text::ContributionLines.Str().split(u'\n');
    for (int n = 0; n < contributors.size() && n < 6; ++n)
        line(18, y1 + 54 + 13 * n, contributors[n]);
}

void StartBild::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Closed by a click the window manager may leave the keyboard with no window at all, and the
    // menus' keys would do nothing until the user clicks into the program.
    if (event->isAccepted() && m_cameFrom && m_cameFrom != this && m_cameFrom->isVisible())
        m_cameFrom->activateWindow();
}

bool StartBild::eventFilter(QObject* watched, QEvent* event)
{
    if (!isVisible())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed, so that the key arrives as a key press instead of running its command.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        close();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
