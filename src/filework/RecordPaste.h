// Appending the records of the transfer file to an address table, without a window: each value is
// read in its stored form into the field of the same name that the form shows, the record gets the
// next address number and the creator's stamp, address-number fields are numbered on from their
// tags, and a record whose duplicate key (computed by DBL_TAG's own expression from the record
// about to be stored) the table already holds is skipped.
#pragma once

#include "addressfile/AdressTabelle.h"
#include "addressfile/checks/FeldPruefung.h"
#include "filework/RecordTransfer.h"

#include <QString>

#include <functional>
#include <vector>

// The table fields the form's objects show, each once, in mask order; and those of them that are
// address-number fields.
std::vector<QString> FormFieldNames(const std::vector<MaskObject>& mask);
std::vector<QString> AddressNumberFieldNames(const std::vector<MaskObject>& mask);

// How a run over records ended, with its true counts.
struct RunOutcome
{
    enum class Kind
    {
        Done,
        Cancelled, // the user stopped it
        Failed,    // a record could not be read or written; the user was told
        Refused,   // nothing was begun, for a reason the user was told
    };
    Kind kind = Kind::Done;
    int done = 0;       // records written (pasted, copied, restored)
    int duplicates = 0; // records skipped as duplicates

    bool Complete() const { return kind == Kind::Done; }
};

// Reports the records done so far; false when the run is to stop.
using RunStep = std::function<bool(qint64 done)>;

struct PasteSetup
{
    QString user;                             // the creator's stamp; "@" leaves it empty
    std::vector<QString> formFields;          // only these take values (besides the memos)
    std::vector<QString> numberFields;        // numbered on from their "$" tags
    std::vector<DublettenEintrag> duplicates; // empty: no duplicate check
    bool ignoreBlankKeys = true; // a record whose key fields are all blank is not checked
    // Asked once, at the first name of the first record that the table lacks; false stops.
    std::function<bool()> acceptOtherLayout;
    RunStep step;
};

struct PasteOutcome : RunOutcome
{
    int firstNumber = 0; // the address number of the first record pasted; 0 for none
};

PasteOutcome PasteRecords(AdressTabelle& table, const std::vector<TransferRecord>& records,
                          const PasteSetup& setup);
