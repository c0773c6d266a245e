// The address a field's text opens: an e-mail address as a mailto link, a web address as an http
// or https page. The text is a record's, so it is encoded into the link and any other kind of
// link is refused: it never reaches the desktop as a command or a file.
#pragma once

#include <QUrl>

#include <optional>

namespace FeldLink {

// A mail link to the address; nothing for a text without "@" or with blanks or control
// characters in it. Characters such as "?" and "&" stay part of the address.
std::optional<QUrl> MailTo(const QString& text);
// The page: an http or https address as written; a text without a scheme becomes
// "http://www." and the text (a "www." it begins with is not doubled), its path kept. Nothing for
// another scheme or a text that names no host.
std::optional<QUrl> WebPage(const QString& text);

} // namespace FeldLink
