// The program-wide table of search services, "DBINTERNET.DAT" in the program folder, shared by
// every user of the installation; record order is service order. A first use creates it with a
// few services of today. Names and addresses are compared without trailing blanks, names
// ignoring case.
#pragma once

#include "communication/internet/Suchdienst.h"

#include <QString>

#include <optional>
#include <vector>

namespace SuchdienstTabelle {

inline constexpr int kNameLength = 100;
inline constexpr int kAddressLength = 250;

// The table in the program folder.
QString Path();
// The services that a new table starts with.
std::vector<Suchdienst> Supplied();

// The services with a name, in table order; the table is made with the supplied services when
// it does not exist. Nothing after a message.
std::optional<std::vector<Suchdienst>> Read(const QString& path);
// Writes the ticks of the named services into their records (each changed record under its
// lock); false after a message.
bool StoreChecks(const QString& path, const std::vector<Suchdienst>& services);
// The services as the whole table, in order, built beside the old one and put in its place once
// complete: a failure leaves the old table as it was. False after a message.
bool Write(const QString& path, const std::vector<Suchdienst>& services);

} // namespace SuchdienstTabelle
