#include "shell/Documents.h"

#include "shell/Document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FileWindow : public Document
{
public:
    explicit FileWindow(QString path)
        : m_path(std::move(path))
    {
        Documents::Add(this);
    }
    ~FileWindow() override { Documents::Remove(this); }

    DocumentKind Kind() const override { return DocumentKind::Address; }
    QString Path() const override { return m_path; }
    CommandTable& Commands() override { std::abort(); }
    QWidget* Window() override { return nullptr; }
    bool CloseFile(bool) override { return true; }

private:
    QString m_path;
};

bool Touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

// Two files whose names differ only in case are two files here: opening the second finds no
// window of the first. The same file by another spelling of its path is still the open one.
TEST(DocumentsTest, AnOpenFileIsFoundByItsFileNotByItsUpperCasedName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mixed = dir.filePath(QStringLiteral("Kunden.tvn"));
    const QString upper = dir.filePath(QStringLiteral("KUNDEN.tvn"));
    ASSERT_TRUE(Touch(mixed));
    ASSERT_TRUE(Touch(upper));
    FileWindow window(mixed);

    EXPECT_EQ(Documents::FindByPath(DocumentKind::Address, mixed), &window);
    EXPECT_EQ(Documents::FindByPath(DocumentKind::Address, upper), nullptr);
    EXPECT_EQ(Documents::FindByPath(DocumentKind::MaskDesigner, mixed), nullptr);
    // Another way to the same file.
    const QString roundabout = dir.path() + QStringLiteral("/./sub/../Kunden.tvn");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    EXPECT_EQ(Documents::FindByPath(DocumentKind::Address, roundabout), &window);
    ASSERT_TRUE(QFile::link(mixed, dir.filePath(QStringLiteral("verweis.tvn"))));
    EXPECT_EQ(
        Documents::FindByPath(DocumentKind::Address, dir.filePath(QStringLiteral("verweis.tvn"))),
        &window);
}

// A name stored in capitals, as older settings keep them, still leads to the window of the
// only file it can mean.
TEST(DocumentsTest, AStoredNameInCapitalsFindsTheOnlyFileItMeans)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Kunden.tvn"));
    ASSERT_TRUE(Touch(path));
    FileWindow window(path);
    EXPECT_EQ(Documents::FindByPath(DocumentKind::Address, path.toUpper()), &window);
}
