/*
 * Reads one dBase table through a record source and a tag cursor, which Open and BuildIndex set up
 * by way of Attach. The cursor decides which record is current, and Load brings the table's own
 * buffer into line with it, so a successful move has to end in Load before Bytes or Text is used.
 * A tag is selected before a seek, since a key only has meaning in the order of its tag. Past the
 * end the fields read as empty.
 */
#include "lookup/directory/AuskunftTabelle.h"

#include "dbase/TableIndex.h"
#include "platform/Windows1252.h"

#include <QFileInfo>

namespace {

std::string Native(const QString& path)
{
    return QFileInfo(path).absoluteFilePath().toStdString();
}

} // namespace

AuskunftTabelle::Zustand AuskunftTabelle::Open(const QString& path,
                                               std::unique_ptr<AuskunftTabelle>& table)
{
    table.reset();
    if (!QFileInfo(path).isFile())
        return Zustand::Missing;
    auto opened = dbase::Table::Open(
        Native(path), {.readOnly = true, .productionIndex = dbase::OpenProductionIndex()});
    if (!opened) {
        // An index file that cannot be read must not keep the table shut: without it the
        // table opens, and the index is built anew.
        opened = dbase::Table::Open(Native(path), {.readOnly = true});
        if (!opened)
            return Zustand::Failed;
    }
    table.reset(new AuskunftTabelle(std::move(*opened)));
    return table->HasIndex() ? Zustand::Ready : Zustand::NoIndex;
}

AuskunftTabelle::AuskunftTabelle(std::unique_ptr<dbase::Table> table)
    : m_table(std::move(table))
{
    Attach();
}

AuskunftTabelle::~AuskunftTabelle() = default;

void AuskunftTabelle::Attach()
{
    // The cursor was built on the records object, so it goes before that object is replaced.
    m_cursor.reset();
    m_records = std::make_unique<dbase::TableRecords>(*m_table);
    // Without an index the cursor is still made, with a null index; nullopt means that no tag is
    // chosen yet.
    m_cursor = std::make_unique<dbase::TagCursor>(*m_records, dbase::ProductionIndexOf(*m_table),
                                                  std::nullopt);
}

bool AuskunftTabelle::HasIndex() const
{
    return dbase::ProductionIndexOf(*m_table) != nullptr;
}

bool AuskunftTabelle::BuildIndex(const std::vector<dbase::TagDefinition>& tags)
{
    const std::string path = m_table->Path();
    // Taken down in the order of dependence: cursor, records, table. The path was copied first
    // because it comes from the table object.
    m_cursor.reset();
    m_records.reset();
    m_table.reset();
    auto built = dbase::Table::Open(
        path, {.readOnly = true, .productionIndex = dbase::BuildProductionIndex(tags)});
    const bool ok = built && dbase::ProductionIndexOf(**built);
    // The plain reopening keeps the records readable after a failed build; ok still tells the
    // caller that there is no index.
    if (!ok) {
        auto plain = dbase::Table::Open(path, {.readOnly = true});
        if (!plain)
            return false;
        built = std::move(plain);
    }
    m_table = std::move(*built);
    Attach();
    return ok;
}

bool AuskunftTabelle::Select(const char* tag)
{
    dbase::ProductionIndex* index = dbase::ProductionIndexOf(*m_table);
    if (!index)
        return false;
    const std::optional<int> number = index->FindTag(tag);
    if (!number)
        return false;
    // SelectTag returns an error, so success is its negation.
    return !m_cursor->SelectTag(number);
}

bool AuskunftTabelle::Seek(std::string_view key)
{
    dbase::SeekResult result = dbase::SeekResult::End;
    if (m_cursor->Seek(key, result))
        return false;
    Load();
    return result == dbase::SeekResult::Found;
}

bool AuskunftTabelle::Skip(long n)
{
    const dbase::Error error = m_cursor->Skip(n);
    // Loaded before the result is judged: a step past the end blanks the buffer instead of leaving
    // the old record in it.
    Load();
    if (error || m_cursor->Eof())
        return false;
    // The beginning matters only for steps backwards, so Skip(1) never looks at Bof.
    return n >= 0 || !m_cursor->Bof();
}

bool AuskunftTabelle::Top()
{
    const dbase::Error error = m_cursor->Top();
    Load();
    return !error && !m_cursor->Eof();
}

bool AuskunftTabelle::Bottom()
{
    const dbase::Error error = m_cursor->Bottom();
    Load();
    return !error && !m_cursor->Eof();
}

bool AuskunftTabelle::Go(std::uint32_t recNo)
{
    const dbase::Error error = m_cursor->Go(recNo);
    Load();
    return !error && !m_cursor->Eof();
}

// Leaves out the read when the buffer already holds the cursor's record.
void AuskunftTabelle::Load()
{
    if (m_cursor->Eof())
        m_table->Blank();
    else if (m_table->RecNo() != m_cursor->RecNo())
        m_table->Go(m_cursor->RecNo());
}

std::string AuskunftTabelle::Bytes(const char* field) const
{
    const std::optional<int> index = m_table->FieldIndex(field);
    if (!index || m_cursor->Eof())
        return {};
    // Returned as a copy, so a caller can keep it and compare it with the next record after a
    // Skip.
    return std::string(m_table->Record().Bytes(*index));
}

QString AuskunftTabelle::Text(const char* field) const
{
    std::string bytes = Bytes(field);
    while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        bytes.pop_back();
    return cp1252::Decode(bytes);
}

int AuskunftTabelle::Width(const char* field) const
{
    const std::optional<int> index = m_table->FieldIndex(field);
    return index ? m_table->Fields()[size_t(*index)].length : 0;
}
