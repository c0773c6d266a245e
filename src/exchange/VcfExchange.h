// The e-mail address book format (code 27) as the format table registers it: a vCard file read
// and written through the program's address book.
#pragma once

#include <vector>

struct Austauschformat;

std::vector<Austauschformat> AddressBookFormats();
