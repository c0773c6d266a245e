/*
 * Owns the one installed lookup service; installing another destroys the earlier one, so pointers
 * from Current() must not be kept across Install.
 */
#include "lookup/AuskunftDienst.h"

namespace {

std::unique_ptr<AuskunftDienst>& Installed()
{
    static std::unique_ptr<AuskunftDienst> service;
    return service;
}

} // namespace

AuskunftDienst* AuskunftDienst::Current()
{
    return Installed().get();
}

void AuskunftDienst::Install(std::unique_ptr<AuskunftDienst> service)
{
    Installed() = std::move(service);
}
