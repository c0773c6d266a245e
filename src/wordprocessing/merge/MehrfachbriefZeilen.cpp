/*
 * Answers the list's requests for cell and sort texts from two caches: whole records by row, and
 * one whole column for sorting and for searches through many rows. Both are filled on demand
 * inside const calls, which is why the members behind them are mutable. SetSpalten empties both,
 * and Forget has to follow each change to the letters or records, since a cached text is not
 * compared with its record again.
 */
#include "wordprocessing/merge/MehrfachbriefZeilen.h"

#include "foundation/Numbers.h"
#include "wordprocessing/merge/Mehrfachbrief.h"

namespace {

// Enough for several screens of rows at the smallest font.
constexpr std::size_t kKept = 1024;
// More rows read one by one within this time than ever show on screen at once: a search.
constexpr int kSuche = 2 * int(kKept);
constexpr qint64 kSucheMs = 100;

} // namespace

MehrfachbriefZeilen::MehrfachbriefZeilen(const Mehrfachbrief& merge)
    : m_merge(merge)
{}

void MehrfachbriefZeilen::SetSpalten(std::vector<int> felder, bool email)
{
    m_felder = std::move(felder);
    m_email = email;
    Forget();
}

void MehrfachbriefZeilen::Forget()
{
    m_texte.clear();
    m_sortSpalte = -1;
    m_sortTexte = {};
}

int MehrfachbriefZeilen::RowCount() const
{
    return m_merge.Count();
}

const QStringList& MehrfachbriefZeilen::Texte(int row) const
{
    if (const auto found = m_texte.find(row); found != m_texte.end())
        return found->second;
    // At 1024 rows the whole cache goes, and with it the lists behind references returned earlier,
    // so a caller must use its reference before asking for another row.
    if (m_texte.size() >= kKept)
        m_texte.clear();
    QStringList texte = m_merge.Texte(row, m_felder);
    // The address the mail goes to, which may stand in another e-mail field of the record.
    if (m_email && !texte.isEmpty())
        texte[0] = m_merge.Liste()[std::size_t(row)].adresse;
    return m_texte.emplace(row, std::move(texte)).first->second;
}

QString MehrfachbriefZeilen::CellText(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0)
        return {};
    if (column == 0)
        return GroupedNumber(row + 1);
    if (column > static_cast<int>(m_felder.size()))
        return {};
    const bool ganz = column == m_sortSpalte && m_sortTexte.size() == std::size_t(RowCount());
    // Rows outside the cache are counted: the 2049th within 100 ms reads the whole column instead,
    // and later rows of that column then come from it.
    if (!ganz && !m_texte.contains(row)) {
        if (!m_seit.isValid() || m_seit.elapsed() > kSucheMs) {
            m_seit.start();
            m_einzeln = 0;
        }
        if (++m_einzeln > kSuche)
            return Spalte(column)[std::size_t(row)];
    }
    if (ganz)
        return m_sortTexte[std::size_t(row)];
    const QStringList& texte = Texte(row);
    return column - 1 < texte.size() ? texte[column - 1] : QString();
}

const std::vector<QString>& MehrfachbriefZeilen::Spalte(int column) const
{
    // A changed number of letters shows in the size; texts changed under the same number need
    // Forget. Column 1 reads m_felder[0], as column 0 is the running number.
    if (column != m_sortSpalte || m_sortTexte.size() != std::size_t(RowCount())) {
        m_sortSpalte = column;
        if (m_email && column == 1) {
            m_sortTexte.clear();
            for (const auto& empfaenger : m_merge.Liste())
                m_sortTexte.push_back(empfaenger.adresse);
        } else {
            m_sortTexte = m_merge.Spalte(m_felder[std::size_t(column - 1)]);
        }
    }
    return m_sortTexte;
}

QString MehrfachbriefZeilen::SortText(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column > static_cast<int>(m_felder.size()))
        return {};
    if (column == 0)
        return QString::number(row + 1);
    return Spalte(column)[std::size_t(row)];
}
