// The archive stream byte for byte: the coder's codes and their packing, the container's
// lengths, the reset of the dictionary, and RC4 against its published vectors.
#include "backup/ArchiveReader.h"
#include "backup/ArchiveWriter.h"
#include "backup/Rc4.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <random>

namespace {

// Gives two upper-case digits a byte with one blank between bytes and none at the ends, so that a
// failed comparison can be read byte by byte.
std::string Hex(std::string_view bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        if (!out.empty())
            out += ' ';
        // The cast comes before the shift: where char is signed, a byte from 0x80 up would shift
        // to a negative index into digits.
        out += digits[std::uint8_t(c) >> 4];
        out += digits[std::uint8_t(c) & 15];
    }
    return out;
}

// Each test gets a folder of its own and works on one path in it: WriteArchive puts the archive
// there, FileBytes reads it raw, and Reader with Decoded read it through the code under test.
class ArchiveStream : public ::testing::Test
{
protected:
    std::string Path() const { return (m_dir.path() + "/test.sav").toStdString(); }

    void WriteArchive(const std::vector<std::string>& entries)
    {
        // An archive from an earlier round of the same test has to go first, since the file is
        // opened as a new one.
        dbase::FileSystem::Posix().Remove(Path());
        auto file = dbase::FileSystem::Posix().Open(Path(), dbase::OpenMode::CreateNew);
        ASSERT_TRUE(file);
        ArchiveWriter writer(std::move(*file));
        for (const std::string& entry : entries) {
            ASSERT_FALSE(writer.BeginEntry());
            // In uneven pieces: the coder carries its prefix from one call to the next.
            for (std::size_t at = 0; at < entry.size(); at += 777)
                ASSERT_FALSE(writer.Write(std::string_view(entry).substr(at, 777)));
            ASSERT_FALSE(writer.EndEntry());
        }
        ASSERT_FALSE(writer.Finish());
    }

    std::string FileBytes() const
    {
        QFile file(QString::fromStdString(Path()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    std::unique_ptr<ArchiveReader> Reader() const
    {
        auto file = dbase::FileSystem::Posix().Open(Path(), dbase::OpenMode::Read);
        EXPECT_TRUE(file);
        auto reader = ArchiveReader::Open(std::move(*file));
        // The error is asked for only when the expectation fails, so a good result is never asked
        // for one.
        EXPECT_TRUE(reader) << reader.GetError().detail;
        return reader ? std::move(*reader) : nullptr;
    }

    static std::string Decoded(ArchiveReader& reader, std::size_t entry)
    {
        std::string out;
        // Decode hands the entry over in pieces, which are joined here. The empty Error returned
        // for a piece tells it to go on.
        const dbase::Error error = reader.Decode(entry, [&](std::string_view bytes) {
            out.append(bytes);
            return dbase::Error{};
        });
        EXPECT_FALSE(error) << error.detail;
        return out;
    }

    QTemporaryDir m_dir;
};

TEST_F(ArchiveStream, SmallEntriesAreCodedAsTheFormatGivesThem)
{
    struct Case
    {
        std::string input;
        std::string codeBytes;
    };
    // The inputs are short enough that each expected stream is a handful of bytes, among them a
    // single character and a run of one character.
    const Case cases[] = {
        {"abc", "30 98 8C 70 00"},
        {"aaaa", "30 C0 CC 30 00"},
        {"a", "30 C0 00"},
    };
    for (const Case& c : cases) {
        WriteArchive({c.input});
        const std::string bytes = FileBytes();
        // substr throws when its start lies beyond the end, so the sixteen bytes before the codes
        // have to be there first.
        ASSERT_GE(bytes.size(), 16u);
        EXPECT_EQ(bytes.substr(0, 8), "**++HUFF");
        // Eight bytes of magic are followed by the entry's own length in four bytes, lowest first:
        // "abc" gives 03 00 00 00. The stored length takes the next four, so the codes begin at
        // byte 16.
        EXPECT_EQ(Hex(bytes.substr(8, 4)), Hex(std::string{char(c.input.size()), 0, 0, 0}));
        EXPECT_EQ(Hex(bytes.substr(16)), c.codeBytes) << c.input;
        auto reader = Reader();
        ASSERT_EQ(reader->Entries().size(), 1u);
        EXPECT_EQ(Decoded(*reader, 0), c.input);
    }
    // The whole file, stored length included: 8 + 4 + 4 bytes and the five code bytes that 05 00
    // 00 00 announces make 21.
    WriteArchive({"abc"});
    EXPECT_EQ(Hex(FileBytes()), "2A 2A 2B 2B 48 55 46 46 03 00 00 00 05 00 00 00 30 98 8C 70 00");
}

TEST_F(ArchiveStream, LongEntriesSurviveTheDictionaryResetAndComeBackWhole)
{
    // Random bytes fill the dictionary quickly: several resets and every code width.
    std::mt19937 random(7);
    // The generator has a fixed seed, so every run codes the same bytes and a failure can be
    // repeated.
    std::string noise(300000, '\0');
    for (char& c : noise)
        c = char(random() % 256);
    std::string text;
    while (text.size() < 400000)
        text += "Müller;Hauptstraße 12;12345 Berlin;" + std::to_string(text.size() % 97) + "\n";
    WriteArchive({noise, text, "x"});
    auto reader = Reader();
    ASSERT_EQ(reader->Entries().size(), 3u);
    EXPECT_EQ(reader->Kind(), 0);
    EXPECT_EQ(reader->Entries()[1].uncompressed, text.size());
    // Repeating lines must shrink to less than a third, which a coder that merely passed its input
    // through would miss.
    EXPECT_LT(reader->Entries()[1].stored, text.size() / 3);
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both strings of several hundred
    // thousand bytes on a failure.
    EXPECT_TRUE(Decoded(*reader, 0) == noise);
    EXPECT_TRUE(Decoded(*reader, 1) == text);
    EXPECT_EQ(Decoded(*reader, 2), "x");
}

TEST_F(ArchiveStream, OtherMagicsAreReadAlike)
{
    WriteArchive({"abc"});
    const std::string bytes = FileBytes();
    // Only the magic differs between the rounds. It decides Kind(), with -1 for one that is not
    // known, but not whether the entries can be decoded.
    for (const auto& [magic, kind] : std::vector<std::pair<std::string, int>>{
             {"**++LZSS", 1}, {"**++TVN ", 2}, {"XXXXXXXX", -1}}) {
        QFile file(QString::fromStdString(Path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The length is given explicitly because the entry's lengths contain zero bytes. Each
        // magic has eight characters, so the file keeps its size.
        file.write((magic + bytes.substr(8)).c_str(), qint64(bytes.size()));
        file.close();
        auto reader = Reader();
        EXPECT_EQ(reader->Kind(), kind);
        EXPECT_EQ(Decoded(*reader, 0), "abc");
    }
}

TEST(Rc4, MatchesThePublishedVectorsAndUndoesItself)
{
    const std::pair<std::string, std::pair<std::string, std::string>> vectors[] = {
        {"Key", {"Plaintext", "BB F3 16 E8 D9 40 AF 0A D3"}},
        {"Wiki", {"pedia", "10 21 BF 04 20"}},
        {"Secret", {"Attack at dawn", "45 A0 1F 64 5F C3 5B 38 35 52 54 4B 9B F5"}},
    };
    for (const auto& [key, pair] : vectors) {
        std::string bytes = pair.first;
        Rc4State state;
        Rc4Init(reinterpret_cast<const std::uint8_t*>(key.data()), key.size(), state);
        Rc4Crypt(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), state);
        EXPECT_EQ(Hex(bytes), pair.second);
        // Crypting moves the state on, so undoing needs a fresh state from the same key; going on
        // with the used one would give other bytes.
        Rc4Init(reinterpret_cast<const std::uint8_t*>(key.data()), key.size(), state);
        Rc4Crypt(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), state);
        EXPECT_EQ(bytes, pair.first);
    }
}

} // namespace
