// The bank table of one directory country, with its status, and the bank look-ups of the
// address assistant: from a bank code, a bank name or a place to the bank connection.
#pragma once

#include "lookup/directory/AdressTeile.h"
#include "lookup/directory/AuskunftRueckfrage.h"
#include "lookup/directory/AuskunftTabelle.h"
#include "lookup/directory/DatenStatus.h"
#include "resources/Text.h"

#include <memory>

class BlzDaten
{
public:
    explicit BlzDaten(int country = 0);
    ~BlzDaten();

    void Open();
    void BuildIndexes();
    void Close();
    bool IsReady();
    DatenStatus Status() const { return m_status; }
    AuskunftTabelle* Banks() const { return m_banks.get(); }

    // True when entries 1 to 3 were filled.
    bool FindBankCode(AuskunftRueckfrage& ask, BankTeile& parts, const QString& code);
    bool FindBankName(AuskunftRueckfrage& ask, BankTeile& parts, const QString& name);
    bool FindBankCity(AuskunftRueckfrage& ask, BankTeile& parts, const QString& place);

private:
    void Take(BankTeile& parts) const;
    bool PickBankOfCode(AuskunftRueckfrage& ask, const QString& code);
    bool PickBankOfName(AuskunftRueckfrage& ask, const QString& name);
    bool SelectBankByName(AuskunftRueckfrage& ask, const QString& name);
    bool PickBankOfCity(AuskunftRueckfrage& ask, const QString& place);
    bool SelectBankByCity(AuskunftRueckfrage& ask, const QString& place);
    // Lists the banks whose field equals the current record's, from the current record on.
    bool PickSame(AuskunftRueckfrage& ask, const char* field, const QString& title,
                  const Text& before);

    int m_country;
    DatenStatus m_status = DatenStatus::Closed;
    std::unique_ptr<AuskunftTabelle> m_banks;
};
