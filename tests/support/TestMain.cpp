// Runs every test inside one QApplication on the offscreen platform, in a temporary program folder.

#include "foundation/LApplication.h"
#include "foundation/LLocale.h"
#include "platform/Settings.h"
#include "support/AccessKeys.h"
#include "support/TestHome.h"

#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Every dialog of the program that a test shows, however deep it lies below the command that
// opened it, is looked at as it shows: what a user cannot reach by Alt and a letter fails the
// test process. Qt's own dialogs (files, printer, colours) and message boxes are Qt's: the
// letters the program gives those of them that it opens have a test of their own.
class KeyLetterCheck : public QObject, public testing::Environment
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || qobject_cast<QMessageBox*>(dialog) ||
            dialog->metaObject()->className()[0] == 'Q')
            return false;
        const QString where =
            QStringLiteral("%1 \"%2\": ")
                .arg(QString::fromLatin1(dialog->metaObject()->className()), dialog->windowTitle());
        for (const QString& fault : KeyLetterFaults(*dialog, where))
            m_faults.insert(fault);
        return false;
    }

    void TearDown() override
    {
        qApp->removeEventFilter(this);
        const QStringList faults(m_faults.begin(), m_faults.end());
        EXPECT_TRUE(faults.isEmpty()) << "without a key letter of their own:\n"
                                      << faults.join(u'\n').toStdString();
    }

private:
    std::set<QString> m_faults;
};

// Every dialog that keeps one size has it before its window is mapped: the window manager reads
// the size hints as it frames the window, and gives one that could still be resized then a resize
// strip under its buttons, which it keeps when the dialog is fixed afterwards. Looked at as each
// dialog's window is shown to the window system, and again when the dialog is hidden.
class OneSizeCheck : public QObject, public testing::Environment
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* window = qobject_cast<QWindow*>(watched)) {
                if (QDialog* dialog = DialogOf(*window))
                    m_resizable.insert_or_assign(dialog, !Fixed(*dialog));
            }
        } else if (event->type() == QEvent::Hide) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            const auto shown = dialog ? m_resizable.find(dialog) : m_resizable.end();
            if (shown != m_resizable.end()) {
                if (shown->second && Fixed(*dialog))
                    m_faults.insert(QStringLiteral("%1 \"%2\"")
                                        .arg(QString::fromLatin1(dialog->metaObject()->className()),
                                             dialog->windowTitle()));
                m_resizable.erase(shown);
            }
        }
        return false;
    }

    void TearDown() override
    {
        qApp->removeEventFilter(this);
        const QStringList faults(m_faults.begin(), m_faults.end());
        EXPECT_TRUE(faults.isEmpty()) << "of one size only after their window was mapped:\n"
                                      << faults.join(u'\n').toStdString();
    }

private:
    static QDialog* DialogOf(const QWindow& window)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == &window)
                return qobject_cast<QDialog*>(widget);
        return nullptr;
    }
    static bool Fixed(const QWidget& dialog)
    {
        return dialog.minimumSize() == dialog.maximumSize();
    }

    std::map<const QDialog*, bool> m_resizable; // whether it could be resized as it was mapped
    std::set<QString> m_faults;
};

// Every test starts with the settings of a new user, whatever an earlier test of the same program
// stored (a printer, a scanner, a file, an option), so that none passes or fails by the order the
// tests run in. A fixture that needs settings of its own stores them in its SetUp, which comes
// after this.
class FreshSettings : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        QSettings store(Settings::FileName(Settings::Scope::User), QSettings::IniFormat);
        store.clear();
        store.sync();
    }
};

} // namespace

// The leak checker of the sanitizer builds passes over what libraries keep without a way to free
// it: the Excel reading library what it allocated for a workbook it then refuses as damaged, the
// web engine, the device monitor, the font configuration and the scanner drivers what they hold
// until the process ends.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfreexl.so\n"
           "leak:libQt6WebEngineCore.so\n"
           "leak:libudev.so\n"
           "leak:libfontconfig.so\n"
           "leak:libsane\n";
}

// The address sanitizer's check that delete is given the size new was given fails inside the web
// engine's own code, as Debian builds it, whenever a page closes: it is off for the tests.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    Q_INIT_RESOURCE(resources);
    // The temporary folders of this test process and of those it starts lie in one folder of its
    // own, removed as it ends: a death test's process, which ends without running its
    // destructors, leaves its program folder and files in there, not in the system's folder.
    const QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/t-XXXXXX"));
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    TestHome home;
    // As the program does, for the browser plug-in.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    LApplication app(argc, argv);
    LLocale::Install();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings); // deleted by it
    auto* keys = new KeyLetterCheck; // the test framework deletes it
    app.installEventFilter(keys);
    testing::AddGlobalTestEnvironment(keys);
    auto* sizes = new OneSizeCheck; // the test framework deletes it
    app.installEventFilter(sizes);
    testing::AddGlobalTestEnvironment(sizes);
    return RUN_ALL_TESTS();
}
