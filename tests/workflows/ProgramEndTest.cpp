#include "foundation/Messages.h"
#include "platform/Settings.h"
#include "resources/texts/Application.h"
#include "shell/CMainFrame.h"
#include "support/app/AppFixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using ProgramEnd = AppFixture;

namespace {

// Lets no file grow beyond the given size, as a disk with that little room left would: the
// system refuses the write instead of ending the program. Free() makes room again.
class DiskRoom
{
public:
    explicit DiskRoom(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~DiskRoom() { Free(); }
    void Free()
    {
        if (m_freed)
            return;
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
        m_freed = true;
    }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
    bool m_freed = false;
};

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the settings file holds on the disk, read from a copy: the program's own store may still
// hold what it could not write.
QString StoredValue(const QString& file, const QString& key)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.ini"));
    if (!QFile::copy(file, copy))
        return {};
    return QSettings(copy, QSettings::IniFormat).value(key).toString();
}

} // namespace

// Ending the program on a full disk says that its settings (the open files, the window's place)
// could not be written; the earlier ones stay whole, and once there is room again a retry
// writes them. Leaving anyway ends the program with the earlier settings as they were.
TEST_F(ProgramEnd, SettingsThatCannotBeWrittenAreSaidAndWrittenWhenTriedAgain)
{
    const QString path = WriteSample(3);
    const QString file = Settings::FileName(Settings::Scope::User);
    for (const Answer answer : {Answer::Retry, Answer::Cancel}) {
        ASSERT_TRUE(Start({path}));
        ASSERT_TRUE(Settings::Flush());
        const QByteArray before = Contents(file);
        ASSERT_FALSE(before.isEmpty());
        DiskRoom room(0);
        std::vector<QString> said;
        bool whole = false;
        SetMessageHook([&](const Message& message) {
            said.push_back(message.text);
            whole = Contents(file) == before;
            if (answer == Answer::Retry)
                room.Free();
            return answer;
        });
        EXPECT_TRUE(CMainFrame::Instance()->close()) << "the program ends either way";
        const QByteArray after = Contents(file);
        room.Free();
        Messages().Install();
        Stop();
        ASSERT_EQ(said.size(), 1u) << "told once";
        EXPECT_TRUE(
            said[0].startsWith(text::SettingsNotSaved.Str().arg(QDir::toNativeSeparators(file))));
        EXPECT_TRUE(whole) << "the earlier settings stay whole";
        if (answer == Answer::Cancel) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_EQ(StoredValue(file, QStringLiteral("OpenFiles/Datei_1")), path);
            EXPECT_FALSE(StoredValue(file, QStringLiteral("@/HauptFenster")).isEmpty());
        }
    }
}
