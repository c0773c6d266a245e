// A file for tests that passes every call to a real one; a test's file overrides the calls it
// changes.
#pragma once

#include "dbase/File.h"

#include <memory>

namespace dbasetest {

class ForwardingFile : public dbase::File
{
public:
    explicit ForwardingFile(std::unique_ptr<dbase::File> real)
        : m_real(std::move(real))
    {}

    dbase::Result<std::size_t> ReadAt(std::uint64_t offset, char* buffer,
                                      std::size_t length) override
    {
        return m_real->ReadAt(offset, buffer, length);
    }
    dbase::Error WriteAt(std::uint64_t offset, std::string_view bytes) override
    {
        return m_real->WriteAt(offset, bytes);
    }
    dbase::Error Sync() override { return m_real->Sync(); }
    dbase::Error Truncate(std::uint64_t size) override { return m_real->Truncate(size); }
    dbase::Result<std::uint64_t> Size() override { return m_real->Size(); }
    dbase::Error Lock(std::uint64_t start, std::uint64_t length, dbase::LockKind kind) override
    {
        return m_real->Lock(start, length, kind);
    }
    void Unlock(std::uint64_t start, std::uint64_t length) override
    {
        m_real->Unlock(start, length);
    }
    const std::string& Path() const override { return m_real->Path(); }

protected:
    std::unique_ptr<dbase::File> m_real;
};

// The real file system, except that each file it opens is handed to Wrap, which may put a
// test's own file around it.
class ForwardingFileSystem : public dbase::FileSystem
{
public:
    dbase::Result<std::unique_ptr<dbase::File>> Open(const std::string& path,
                                                     dbase::OpenMode mode) override
    {
        auto file = Posix().Open(path, mode);
        if (!file)
            return file;
        return Wrap(path, std::move(*file));
    }
    bool Exists(const std::string& path) override { return Posix().Exists(path); }
    dbase::Error Remove(const std::string& path) override { return Posix().Remove(path); }

protected:
    virtual std::unique_ptr<dbase::File> Wrap(const std::string& path,
                                              std::unique_ptr<dbase::File> file) = 0;
};

} // namespace dbasetest
