#include "exchange/dao/DaoTabelle.h"

#include "foundation/Messages.h"
#include "resources/texts/Exchange.h"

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
