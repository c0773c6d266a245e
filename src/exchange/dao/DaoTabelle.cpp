/*
 * Supplies the refusing defaults that a format without a writer keeps, and what the back ends
 * share: the spreadsheet day count and two error messages.
 */
#include "exchange/dao/DaoTabelle.h"

#include "exchange/ExportFehler.h"
#include "foundation/Messages.h"
#include "resources/texts/Exchange.h"

#include <QDir>

bool DaoTabelle::CreateTable(const QString& path, const QString&, const std::vector<DaoSpalte>&)
{
    ReportWriteFailure(path);
    return false;
}

bool DaoTabelle::AddRow(const std::vector<QVariant>&)
{
    // Silent, since the refusing CreateTable has already told the user.
    return false;
}

bool DaoTabelle::Finish()
{
    return false;
}

double DaoTabelle::SpreadsheetSerial(const QDate& date)
{
    // 1 January 2000 gives 36526 + 1/1440, about 36526.0007.
    return double(QDate(1899, 12, 30).daysTo(date)) + 1.0 / (24 * 60);
}

void DaoTabelle::ReportWriteFailure(const QString& written, const dbase::Error& error) const
{
    ShowExportFailure(m_shownTarget.isEmpty() ? written : m_shownTarget,
                      ExportFailureReason(written, error), m_before);
}

void DaoTabelle::ReportTableGone(const QString& path) const
{
    ShowMessageText(text::TableNotInFile.Str().arg(m_chosen, QDir::toNativeSeparators(path)),
                    Buttons::Ok, Icon::Error);
}
