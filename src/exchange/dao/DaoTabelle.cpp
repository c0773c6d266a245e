#include "exchange/dao/DaoTabelle.h"

#include "foundation/Messages.h"
#include "resources/texts/Exchange.h"

#include <QDir>

bool DaoTabelle::CreateTable(const QString&, const QString&, const std::vector<DaoSpalte>&)
{
    ShowMessageById(text::ExportFileFailed, Buttons::Ok, Icon::Error);
    return false;
}

bool DaoTabelle::AddRow(const std::vector<QVariant>&)
{
    return false;
}

bool DaoTabelle::Finish()
{
    return false;
}

double DaoTabelle::SpreadsheetSerial(const QDate& date)
{
    return double(QDate(1899, 12, 30).daysTo(date)) + 1.0 / (24 * 60);
}

void DaoTabelle::ReportTableGone(const QString& path) const
{
    ShowMessageText(text::TableNotInFile.Str().arg(m_chosen, QDir::toNativeSeparators(path)),
                    Buttons::Ok, Icon::Error);
}
