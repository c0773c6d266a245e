// A file system for tests that counts writes across all its files and, at a chosen one, fails like
// a full disk or stops like a killed process. A write that extends a file is torn at a 512-byte
// boundary, as a full disk leaves it; a write over existing bytes happens whole or not at all.
// After a stop no further write, sync or truncation reaches any file. SetFull fills the disk for
// a while: every write that extends a file fails, torn in the same way, until it is freed.
#pragma once

#include "ForwardingFile.h"
#include "dbase/File.h"

#include <algorithm>
#include <string>

namespace dbasetest {

class FaultyFileSystem final : public dbase::FileSystem
{
public:
    enum class Fault
    {
        DiskFull,
        Stop,
    };

    FaultyFileSystem(long faultAt, Fault fault)
        : m_faultAt(faultAt)
        , m_fault(fault)
    {}

    long Writes() const { return m_writes; }
    void SetFull(bool full) { m_full = full; }
    // While set, syncs of the files whose path ends so fail.
    void FailSyncsOf(std::string suffix) { m_failSyncs = std::move(suffix); }
    bool Stopped() const { return m_stopped; }

    dbase::Result<std::unique_ptr<dbase::File>> Open(const std::string& path,
                                                     dbase::OpenMode mode) override
    {
        if (m_stopped && mode == dbase::OpenMode::CreateNew)
            return dbase::Error{dbase::ErrorKind::Io, path, "stopped"};
        auto file = dbase::FileSystem::Posix().Open(path, mode);
        if (!file)
            return file;
        return std::unique_ptr<dbase::File>(std::make_unique<FaultyFile>(*this, std::move(*file)));
    }
    bool Exists(const std::string& path) override { return Posix().Exists(path); }
    dbase::Error Remove(const std::string& path) override
    {
        if (m_stopped)
            return {dbase::ErrorKind::Io, path, "stopped"};
        return Posix().Remove(path);
    }

private:
    class FaultyFile final : public ForwardingFile
    {
    public:
        FaultyFile(FaultyFileSystem& fs, std::unique_ptr<dbase::File> real)
            : ForwardingFile(std::move(real))
            , m_fs(fs)
        {}
        dbase::Error WriteAt(std::uint64_t offset, std::string_view bytes) override
        {
            if (m_fs.m_stopped)
                return {dbase::ErrorKind::Io, Path(), "stopped"};
            auto size = m_real->Size();
            const std::uint64_t end = size ? *size : 0;
            const bool refused =
                m_fs.m_full ? offset + bytes.size() > end : ++m_fs.m_writes == m_fs.m_faultAt;
            if (!refused)
                return m_real->WriteAt(offset, bytes);
            if (offset + bytes.size() > end) {
                // Torn: what fits up to the first 512-byte boundary past the old end.
                const std::uint64_t boundary =
                    std::max<std::uint64_t>(offset, end) / 512 * 512 + 512;
                if (boundary > offset && boundary < offset + bytes.size())
                    m_real->WriteAt(offset, bytes.substr(0, std::size_t(boundary - offset)));
            }
            if (m_fs.m_fault == Fault::Stop && !m_fs.m_full) {
                m_fs.m_stopped = true;
                return {dbase::ErrorKind::Io, Path(), "stopped"};
            }
            return {dbase::ErrorKind::DiskFull, Path(), "disk full"};
        }
        dbase::Error Sync() override
        {
            const std::string& fail = m_fs.m_failSyncs;
            if (!fail.empty() && Path().ends_with(fail))
                return {dbase::ErrorKind::Io, Path(), "sync failed"};
            return m_fs.m_stopped ? dbase::Error{dbase::ErrorKind::Io, Path(), "stopped"}
                                  : m_real->Sync();
        }
        dbase::Error Truncate(std::uint64_t size) override
        {
            return m_fs.m_stopped ? dbase::Error{dbase::ErrorKind::Io, Path(), "stopped"}
                                  : m_real->Truncate(size);
        }

    private:
        FaultyFileSystem& m_fs;
    };

    long m_faultAt;
    Fault m_fault;
    long m_writes = 0;
    bool m_stopped = false;
    bool m_full = false;
    std::string m_failSyncs;
};

} // namespace dbasetest
